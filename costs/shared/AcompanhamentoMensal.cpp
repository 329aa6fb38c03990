/*
 * Prints the monthly follow-up report. ImprimirInterno reads the period and options, then takes
 * the data object by its handle or creates and loads one. It builds the month list, places the
 * month, average and fee columns, and prints one block per company followed by a TOTAL block. The
 * month heading is printed from the after-section callback, after section 1. Heading, company and
 * total lines all wrap through AvancarColuna, which prints a full line of FMaxCol columns and
 * starts a new one while months remain. MontarListaMeses sets FIntervalo and FIntervaloDatas, so
 * it must run before the columns are placed or any line prints; FDados names the company being
 * printed.
 */
#include "costs/shared/AcompanhamentoMensal.h"

#include <cmath>
#include <utility>

#include "platform/report/KpxSectionHook.h"
#include "platform/util/Nutil.h"
#include "platform/util/Wvbfuncoes_u.h"

namespace {

// Section numbers of the layout: a heading line, the end of the heading, and a company or TOTAL
// line (10 and 11 are the striped ones).
constexpr int kCabecalhoMeses = 8;
constexpr int kFimCabecalho = 9;
constexpr int kLinhaEmpresa = 10;
constexpr int kListrada = 11;
// Horizontal distance between the left edges of two neighbouring columns.
constexpr int kPasso = 58;
constexpr int kColunaMedia = 13;
constexpr int kColunaHonorario = 14;

// Label or parameter name of a column: "C" and 3 give "C3".
std::string nome(const char* prefixo, int i) { return prefixo + IntToStr(i); }

std::string competencia(TDateTime data) { return FormatDateTime("mm/yyyy", data); }

// A date parameter: the date of the trimmed text, or 0 when it is empty or no date.
TDateTime dataDoTexto(const std::string& texto) {
    // Stays 0 when the conversion fails, so an empty or unreadable parameter yields 0.
    TDateTime data = 0;
    return TryStrToDate(Trim(texto), data) ? data : 0;
}

// Switches the report's redrawing off while it lives and restores the former setting.
class TnRedesenhoSuspenso {
public:
    // std::exchange reads the former setting and switches redrawing off in one step; the
    // destructor puts it back even when an exception leaves the scope.
    explicit TnRedesenhoSuspenso(TkpxReport& report)
        : report_(report), anterior_(std::exchange(report.Redesenhar, false)) {}
    ~TnRedesenhoSuspenso() { report_.Redesenhar = anterior_; }
    TnRedesenhoSuspenso(const TnRedesenhoSuspenso&) = delete;
    TnRedesenhoSuspenso& operator=(const TnRedesenhoSuspenso&) = delete;

private:
    TkpxReport& report_;
    bool anterior_;
};

}  // namespace

std::string TextoMinutos(double minutos) {
    // Fractions are dropped before the check: 0.9 and any negative value both give "00:00".
    const double inteiros = std::trunc(minutos);
    if (inteiros <= 0) return "00:00";
    return Nutil::ConverteMinutoEmHoraStr(inteiros, false, "%hh:%mm", false);
}

std::string TextoDinheiro(double valor) { return FormatFloat("##,###,##0.00", valor); }

// Shorter periods start further right. With step 58 and n = 12, the month columns start at 276,
// 276 + 11·58 = 914, the average sits at 972 and the fee at 1030.
int EsquerdaPrimeiroMes(int n) {
    if (n <= 3) return 486;
    if (n <= 5) return 426;
    if (n <= 7) return 356;
    if (n <= 10) return 306;
    return 276;
}

TnAcompanhamentoMensal::TnAcompanhamentoMensal(TkpxReport* report) : TkpxBaseDll(report) {}
TnAcompanhamentoMensal::~TnAcompanhamentoMensal() = default;

std::vector<int> TnAcompanhamentoMensal::CriarListaSectionsParaZebrar() {
    TkpxBaseDll::CriarListaSectionsParaZebrar();
    return {kListrada, kLinhaEmpresa};
}

void TnAcompanhamentoMensal::ImprimirInterno() {
    // Both dates are widened to whole months: a start on the 15th becomes the 1st, and an end
    // becomes the last day of its month.
    FDataInicial = StartOfTheMonth(dataDoTexto(RepParam("pDataInicial")));
    FDataFinal = EndOfTheMonth(dataDoTexto(RepParam("pDataFinal")));
    // A value that is not a number selects 0.
    Flistar = static_cast<TnListarCustoTempo>(StrToIntDef(RepParam("pListar"), 0));
    const std::string codigoEmpresa = RepParam("pCodigoEmpresa");
    const auto ordenar = static_cast<std::uint8_t>(StrToIntDef(RepParam("pOrdenar"), 0));
    FDadosParam = StrToIntDef(Trim(RepParam("pDados")), 0);
    // The normalised competences are written back for the layout to show.
    RepParam("pPeriodoIni", competencia(FDataInicial));
    RepParam("pPeriodoFin", competencia(FDataFinal));
    // The check runs after widening, so two dates in the same month always pass.
    if (FDataInicial > FDataFinal) throw Exception("Data inicial não pode ser maior que a data final. Verifique!");

    // A positive handle must name loaded data. Zero, a negative value or a non-number makes the
    // report create and load its own object, owned by FDadosCriados so it lives as long as the
    // report object.
    if (FDadosParam > 0) {
        // A handle is looked up, never read as an address: it must name a live data object of
        // this report's own data class.
        FListaDados = ProcurarDados(FDadosParam);
        if (!FListaDados) throw Exception("pDados não identifica dados carregados: " + IntToStr(FDadosParam));
    } else {
        FDadosCriados = CriarDados();
        FDadosCriados->DataInicial = FDataInicial;
        FDadosCriados->DataFinal = FDataFinal;
        FDadosCriados->Listar = Flistar;
        FDadosCriados->CodigoEmpresa = codigoEmpresa;
        FDadosCriados->Ordenar = ordenar;
        FDadosCriados->CarregaDados();
        FListaDados = FDadosCriados.get();
    }

    // Set before AjustarColunas and the printing, which both read it.
    FMaxCol = 12;
    MontarListaMeses();
    AjustarColunas();
    FCabecalho = std::make_unique<TnCabecalhoRelatorio>(*Report(), false, false, FImpIndiv, false, true, std::nullopt,
                                                        -1, 0, 0, "", "", false);
    Report()->MsgConfigurar({"Mensagem"});
    // The heading callback is attached before the company loop, so every page the loop prints gets
    // the month heading after section 1.
    const TkpxSectionHook hook(*Report(), &TkpxReport::OnAfterSection,
                               [this](TObject* sender, int section) { DoAfterSectionMeses(sender, section); });
    const int total = FListaDados->Empresas.Count();
    for (int p = 0; p < total; ++p) {
        FDados = &FListaDados->Empresas.Items(p);
        ImprimirBlocoEmpresa();
        Report()->CSLShowProgress(p + 1, total);
    }
    // The TOTAL line is printed only when at least one company was printed.
    if (total > 0) ImprimirBlocoTotal();
}

void TnAcompanhamentoMensal::MontarListaMeses() {
    // FIntervaloDatas receives one first-of-month date per counted month, starting with the month
    // of FDataInicial.
    FIntervalo = Wvbfuncoes_u::MonthsBetween(FDataInicial, FDataFinal);
    FIntervaloDatas.clear();
    for (int i = 0; i < FIntervalo; ++i) FIntervaloDatas.push_back(IncMonth(StartOfTheMonth(FDataInicial), i));
}

void TnAcompanhamentoMensal::AjustarColunas() {
    const int n = FIntervalo;
    // With no months, the layout keeps its columns as they stand.
    if (n <= 0) return;
    // Redrawing stays off while many labels move and is restored when the method returns.
    const TnRedesenhoSuspenso suspenso(*Report());
    // At most FMaxCol month columns are placed; a longer period reuses them on further lines.
    PosicionarColunas(n < FMaxCol ? n : FMaxCol, EsquerdaPrimeiroMes(n), kPasso);
}

// Month columns 1 to count from left on, then the average and the fee columns.
void TnAcompanhamentoMensal::PosicionarColunas(int count, int left, int step) {
    for (int i = 1; i <= count; ++i) {
        // With left = 306 and step = 58, column 3 is placed at 306 + 2·58 = 422.
        DefinirEsquerdaColuna(i, left + (i - 1) * step);
        DefinirVisivelColuna(i, true);
    }
    // The average goes one step after the last month column, and the fee one step further.
    DefinirEsquerdaColuna(kColunaMedia, left + count * step);
    DefinirVisivelColuna(kColunaMedia, true);
    DefinirEsquerdaColuna(kColunaHonorario, left + (count + 1) * step);
    DefinirVisivelColuna(kColunaHonorario, true);
}

void TnAcompanhamentoMensal::DefinirEsquerdaColuna(int i, int left) {
    DefinirEsquerdaLabel(nome("C", i), left);
    DefinirEsquerdaLabel(nome("R", i), left);
}

void TnAcompanhamentoMensal::DefinirVisivelColuna(int i, bool visible) {
    DefinirVisivelLabel(nome("C", i), visible);
    DefinirVisivelLabel(nome("R", i), visible);
}

void TnAcompanhamentoMensal::DefinirEsquerdaLabel(const std::string& name, int left) {
    // A layout without this label is skipped silently.
    if (TkpxObject* label = Report()->Layout().FindObject(name)) label->Left = left;
}

void TnAcompanhamentoMensal::DefinirVisivelLabel(const std::string& name, bool visible) {
    if (TkpxObject* label = Report()->Layout().FindObject(name)) label->Visible = visible;
}

void TnAcompanhamentoMensal::DoAfterSectionMeses(TObject*, int section) {
    // Only section 1 triggers the month heading.
    if (section == 1) ImprimirCabecalhoMeses();
}

void TnAcompanhamentoMensal::LimparColunas(const char* prefixo) {
    for (int i = 1; i <= FMaxCol; ++i) RepParam(nome(prefixo, i), "");
}

void TnAcompanhamentoMensal::AvancarColuna(int& col, int mes, int secao, const char* colunas,
                                           std::initializer_list<const char*> rotulos) {
    ++col;
    // With FMaxCol 12 and 14 months, month 12 pushes col to 13 while months remain, so the line
    // prints and months 13 and 14 go into columns 1 and 2. With exactly 12 months, month 12
    // returns here and the caller prints the only line.
    if (col <= FMaxCol || mes >= FIntervalo) return;
    RepPrintSection(secao);
    // Clearing these labels makes the company name or heading text appear only on the first line
    // of a wrapped block.
    for (const char* rotulo : rotulos) RepParam(rotulo, "");
    LimparColunas(colunas);
    col = 1;
}

void TnAcompanhamentoMensal::ImprimirCabecalhoMeses() {
    RepParam("pCabEmpresaDescr", "Empresa");
    // C13 and C14 are cleared so the average and fee headings appear only on the last heading
    // line.
    RepParam("C13", "");
    RepParam("C14", "");
    LimparColunas("C");
    int col = 1;
    for (int i = 1; i <= FIntervalo; ++i) {
        // The month of column col is FIntervaloDatas[i-1], the i-th month of the period.
        RepParam(nome("C", col), competencia(FIntervaloDatas[static_cast<size_t>(i - 1)]));
        AvancarColuna(col, i, kCabecalhoMeses, "C", {"pCabEmpresaDescr"});
    }
    RepParam("C13", "Média");
    RepParam("C14", "Hon." + competencia(FIntervaloDatas.back()));
    // The last heading line prints here, followed by section 9 once.
    RepPrintSection(kCabecalhoMeses);
    RepPrintSection(kFimCabecalho);
}

void TnAcompanhamentoMensal::DefinirEstilo(TFontStyles estilo) {
    // The style stays on the labels, so every block sets it again: plain for companies, bold for
    // TOTAL.
    for (const char* label : {"pEmpresaCodigo", "pEmpresaDescr", "R13", "R14"})
        Report()->LabelByName(label).Font.Style = estilo;
    for (int i = 1; i <= FMaxCol; ++i) Report()->LabelByName(nome("R", i)).Font.Style = estilo;
}

void TnAcompanhamentoMensal::ImprimirBlocoEmpresa() {
    RepParam("pEmpresaCodigo", IntToStr(FDados->Codigo));
    RepParam("pEmpresaDescr", FDados->Nome);
    RepParam("R13", "");
    RepParam("R14", "");
    DefinirEstilo(TFontStyles{});
    LimparColunas("R");
    int col = 1;
    for (int i = 1; i <= FIntervalo; ++i) {
        // Meses is read at positions 0 to FIntervalo-1, so each company must carry at least
        // FIntervalo months.
        FMeses = &FDados->Meses.Items(i - 1);
        RepParam(nome("R", col), TextoValor(FMeses->Valor));
        AvancarColuna(col, i, kLinhaEmpresa, "R", {"pEmpresaCodigo", "pEmpresaDescr"});
    }
    RepParam("R13", TextoValor(FDados->Media));
    RepParam("R14", TextoDinheiro(FDados->Honorario));
    RepPrintSection(kLinhaEmpresa);
}

void TnAcompanhamentoMensal::ImprimirBlocoTotal() {
    RepParam("pEmpresaCodigo", "");
    RepParam("pEmpresaDescr", "TOTAL");
    RepParam("R13", "");
    RepParam("R14", "");
    DefinirEstilo(TFontStyles{TFontStyle::fsBold});
    LimparColunas("R");
    double soma = 0;
    int col = 1;
    for (int i = 1; i <= FIntervalo; ++i) {
        // TotaisMes is read at positions 0 to FIntervalo-1, the same as each company's months.
        const double total = FListaDados->TotaisMes[i - 1];
        RepParam(nome("R", col), TextoValor(total));
        soma += total;
        AvancarColuna(col, i, kLinhaEmpresa, "R", {"pEmpresaCodigo", "pEmpresaDescr"});
    }
    // The average is taken over all months of the period: totals 30, 60 and 90 over 3 months give
    // 60.
    RepParam("R13", TextoValor(soma / FIntervalo));
    RepParam("R14", TextoDinheiro(FListaDados->TotalHonorario));
    RepPrintSection(kLinhaEmpresa);
}
