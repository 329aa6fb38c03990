/*
 * Fills and prints the synthetic cost-control lines. The constructor reads the selected kinds and
 * the period, clears the cells, and writes the month headings and the title. A caller then labels
 * the block with Rotular or RotularReferencias, finds each row's column with ColunaDoMes and
 * passes the row to Lancar, which writes its cells and adds to three running sums. TerminarLinha
 * writes the column-13 totals from those sums, prints the selected kind lines, and resets the
 * cells and sums for the next block.
 */
#include "costs/shared/ControleCustoSintetico.h"

#include "platform/util/Nutil.h"

namespace {

constexpr std::array<const char*, 12> kMesesAbrev{"Jan", "Fev", "Mar", "Abr", "Mai", "Jun",
                                                  "Jul", "Ago", "Set", "Out", "Nov", "Dez"};
constexpr int kIntervaloMeses = 6;
constexpr int kColunaTotal = 13;

// Name of a cell: "RA" and 3 give "RA3".
std::string Celula(const char* prefixo, int coluna) { return prefixo + IntToStr(coluna); }

// The month shown in a column, 1 to 12.
int MesDaColuna(int primeiroMes, int coluna) { return (primeiroMes - 1 + coluna - 1) % 12 + 1; }

}  // namespace

TnColunasControleSintetico::TnColunasControleSintetico(const TnClientDataSet& dados)
    : modulo(dados.FieldByName("CodigoModulo")),
      empresa(dados.FieldByName("CodigoEmpresa")),
      competencia(dados.FieldByName("CompetControle_1")),
      automaticos(dados.FieldByName("QtdadeAutom")),
      digitados(dados.FieldByName("QtdadeDigit")),
      importados(dados.FieldByName("QtdadeImport")) {}

TnControleSintetico::TnControleSintetico(TkpxBaseDll& relatorio, const TnSecoesControleSintetico& secoes,
                                         const TnEtiquetasControleSintetico& etiquetas,
                                         const std::string& inicioTitulo)
    : relatorio_(relatorio), secoes_(secoes), etiquetas_(etiquetas) {
    // Each digit present selects its kind: "13" selects automatic and imported, while blank
    // selects all three. Text with none of the three digits selects nothing.
    const std::string tipos = Trim(relatorio.RepParam("pDigitImport"));
    const bool todos = tipos.empty();
    automaticos_ = todos || tipos.find('1') != std::string::npos;
    digitados_ = todos || tipos.find('2') != std::string::npos;
    importados_ = todos || tipos.find('3') != std::string::npos;

    const TDateTime inicio = StrToDate(relatorio.RepParam("pCompetIni"));
    const TDateTime fim = StrToDate(relatorio.RepParam("pCompetFim"));
    if (Nutil::TimeStampDiff(kIntervaloMeses, inicio, fim) > 11) throw EkqdError("Limite máximo de meses excedido");
    // Column 1 shows the month of pCompetIni.
    primeiroMes_ = MonthOf(inicio);

    LimparCelulas();
    // With a first month of 11, columns 1 to 4 read Nov, Dez, Jan, Fev.
    for (int coluna = 1; coluna <= 12; ++coluna)
        relatorio.RepObjCaption(Celula("e", coluna), kMesesAbrev[MesDaColuna(primeiroMes_, coluna) - 1]);
    relatorio.RepObjCaption("titulo", inicioTitulo + FormatDateTime("mm/yyyy", inicio) + " à " +
                                          FormatDateTime("mm/yyyy", fim) + " - Sintético");
}

void TnControleSintetico::Rotular(const std::string& primeiro, const std::string& segundo) {
    rotular(primeiro, segundo, &TkpxBaseDll::RepObjCaptionLiteral);
}

void TnControleSintetico::RotularReferencias(const std::string& primeira, const std::string& segunda) {
    rotular(primeira, segunda, &TkpxBaseDll::RepObjCaption);
}

void TnControleSintetico::rotular(const std::string& primeiro, const std::string& segundo, TnEscritaLegenda escrever) {
    // All six labels are cleared first, so no text is left on a kind that is no longer the first
    // one printed.
    for (const TnParEtiquetas& par : {etiquetas_.digitados, etiquetas_.automaticos, etiquetas_.importados})
        for (const char* etiqueta : par) relatorio_.RepObjCaption(etiqueta, "");
    // The first printed kind is chosen in the print order of TerminarLinha: typed, then automatic,
    // then imported.
    const TnParEtiquetas& par = digitados_ ? etiquetas_.digitados : automaticos_ ? etiquetas_.automaticos : etiquetas_.importados;
    (relatorio_.*escrever)(par[0], primeiro);
    (relatorio_.*escrever)(par[1], segundo);
}

int TnControleSintetico::ColunaDoMes(int mes, int desde) const {
    // Searching from desde lets a caller keep moving right within a line.
    for (int coluna = desde; coluna <= 12; ++coluna)
        if (MesDaColuna(primeiroMes_, coluna) == mes) return coluna;
    // The fallback counts from the first month: with a first month of 11 and mes 2, (2 − 11 + 12)
    // % 12 + 1 = 4, the column headed Fev.
    return (mes - primeiroMes_ + 12) % 12 + 1;
}

int64_t TnControleSintetico::Lancar(int coluna, const TnColunasControleSintetico& colunas) {
    const int64_t automaticos = colunas.automaticos->AsLargeInt();
    const int64_t digitados = colunas.digitados->AsLargeInt();
    const int64_t importados = colunas.importados->AsLargeInt();
    relatorio_.RepParam(Celula("RA", coluna), IntToStr(automaticos));
    // Typed counts go to the layout object named by the bare column number, not to a print
    // parameter.
    relatorio_.RepObjCaption(IntToStr(coluna), IntToStr(digitados));
    relatorio_.RepParam(Celula("R", coluna), IntToStr(importados));
    // All three sums grow whatever is selected, but only the selected kinds enter the T cell and
    // the returned value.
    const int64_t selecionada = (automaticos_ ? automaticos : 0) + (digitados_ ? digitados : 0) +
                                (importados_ ? importados : 0);
    relatorio_.RepParam(Celula("T", coluna), IntToStr(selecionada));
    somaAutomaticos_ += automaticos;
    somaDigitados_ += digitados;
    somaImportados_ += importados;
    return selecionada;
}

int64_t TnControleSintetico::SomaSelecionada() const {
    return (automaticos_ ? somaAutomaticos_ : 0) + (digitados_ ? somaDigitados_ : 0) +
           (importados_ ? somaImportados_ : 0);
}

void TnControleSintetico::TerminarLinha() {
    relatorio_.RepObjCaption("tParcial", IntToStr(somaDigitados_));
    relatorio_.RepParam(Celula("RA", kColunaTotal), IntToStr(somaAutomaticos_));
    relatorio_.RepParam(Celula("R", kColunaTotal), IntToStr(somaImportados_));
    relatorio_.RepParam(Celula("T", kColunaTotal), IntToStr(SomaSelecionada()));
    if (digitados_) relatorio_.RepPrintSection(secoes_.digitados);
    if (automaticos_) relatorio_.RepPrintSection(secoes_.automaticos);
    if (importados_) relatorio_.RepPrintSection(secoes_.importados);
    // The bools add as 0 or 1, so the total line prints only when two or three kinds are selected.
    if (automaticos_ + digitados_ + importados_ >= 2) relatorio_.RepPrintSection(secoes_.total);
    if (secoes_.fechamento != 0) relatorio_.RepPrintSection(secoes_.fechamento);
    LimparCelulas();
    // Sums restart after printing, so the next line's totals count only its own rows.
    somaAutomaticos_ = somaDigitados_ = somaImportados_ = 0;
}

void TnControleSintetico::LimparCelulas() {
    // Objects "1" to "12" hold the typed cells; the R, RA and T parameters also clear their
    // column-13 totals.
    for (int coluna = 1; coluna <= 12; ++coluna) relatorio_.RepObjCaption(IntToStr(coluna), "");
    for (int coluna = 1; coluna <= kColunaTotal; ++coluna)
        for (const char* prefixo : {"R", "RA", "T"}) relatorio_.RepParam(Celula(prefixo, coluna), "");
}
