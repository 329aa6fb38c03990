// Monthly hours summary by company and office department: one column per month
// of a period of up to twelve competences, then "Total" and "Média"; one line per company,
// optionally broken down into departments and, within them, users or activities; the
// office's own time apportioned over the companies and an office block
// "Total Escritório".

#include "frame/kpxBaseDllReg.h"
#include "platform/data/Nutildb.h"
#include "platform/util/Nutil.h"
#include "statistics/shared/ColunasMeses.h"
#include "statistics/shared/LimiteMeses.h"
#include "statistics/vLumORResumHoraEmpresaDptoAtividadeUsuario/GeradorDadosResumoHorasEmpresaDepart.h"

// Selects what ImprimirRelatorio prints: ttqAnalitico only the companies, ttqSintetico only the
// office block, ttqTotal both.
enum class TnTipoRelatorio { ttqAnalitico, ttqSintetico, ttqTotal };

namespace {

// Report columns: 1 code, 2 name, 3 to 14 the twelve month columns, 15 Total and 16 Média;
// LimparColunas clears 1 to 16.
constexpr int kColunaPrimeiroMes = 3;
constexpr int kColunaUltimoMes = 14;
constexpr int kColunaTotal = 15;
constexpr int kColunaMedia = 16;

// Zero-padded to four digits, as 7 gives "0007".
std::string Codigo(int32_t codigo) { return FormatFloat("0000", codigo); }

}  // namespace

// Report module: ImprimirInterno reads and checks the parameters, builds both results with the
// generator, prints them and then warns about companies without profit margin.
class TvLumORResumHoraEmpresaDptoAtividadeUsuario : public TkpxBaseDll {
public:
    using TkpxBaseDll::TkpxBaseDll;
    std::string Versao() override { return "[versao: 1.1.100.0]"; }
    void ImprimirInterno() override;
    void DoParamChange(TObject* sender, TkqdParamItem* item) override;
    void DoParamEnter(TObject*, TkqdParamItem*) override {}
    void DoParamExit(TObject*, TkqdParamItem*) override {}

private:
    void LerParametros();
    void ValidarPeriodo() const;
    void GerarDados();
    void ImprimirRelatorio();
    void ImprimirCabecalhoColunas();
    void ImprimirEmpresas(const TnDadosResumoHorasEmpresaDepart& resultado);
    void PreencherLinha(const TnTempoUsoDetalhe& no, std::string legenda);
    void LimparColunas();
    void AvisarEmpresasSemMargemLucro();
    bool EhEmpresaUnica() const;
    // Writes a column's text into the report parameter that NomeCelula gives for that column
    // number.
    void Celula(int numero, const std::string& texto) { RepParam(NomeCelula(numero), texto); }

    // The generator's two results (office block and companies), owned for the run.
    std::unique_ptr<TnDadosResumoHorasEmpresaDepart> FTempoUsoTotalizacaoEscritorio;
    std::unique_ptr<TnDadosResumoHorasEmpresaDepart> FTempoUsoEmpresaList;
    TDateTime FParDataIni = 0;
    TDateTime FParDataFim = 0;
    std::string FParCodigoEmpresaIncl;
    // These defaults stay in place when a parameter holds a value its switch in LerParametros does
    // not list.
    TnTipoRateioTempoUso FParRateioHoras = TnTipoRateioTempoUso::ttrHorasCadaEmpresa;
    TnOrdenarTempoUso FParOrdenar = TnOrdenarTempoUso::tusCodigoEmpresa;
    TnQuebraTempoUso FParQuebra = TnQuebraTempoUso::tqtEmpresa;
    TnTipoRelatorio FParTipo = TnTipoRelatorio::ttqAnalitico;
};

// Reacts only to pQuebra; value 1 is the company-only break (tqtEmpresa in LerParametros), for
// which pTipo is neither required nor editable.
void TvLumORResumHoraEmpresaDptoAtividadeUsuario::DoParamChange(TObject*, TkqdParamItem* item) {
    if (!SameText(item->Name(), "pQuebra")) return;
    TkqdPowerParam& params = *Report()->GetParams();
    const bool soEmpresa = params.EdFindFieldControl("pQuebra").GetAsInteger() == 1;
    params.EdRequiredField("pTipo", !soEmpresa);
    params.EdEnabledField("pTipo", !soEmpresa);
    // A company-only listing is always analytic.
    if (soEmpresa) params.EdFindFieldControl("pTipo").SetAsInteger(1);
}

// The order matters: validation uses the parameters just read, printing uses both results of
// GerarDados, and the warning comes last, after the report body.
void TvLumORResumHoraEmpresaDptoAtividadeUsuario::ImprimirInterno() {
    LerParametros();
    ValidarPeriodo();
    GerarDados();
    ImprimirRelatorio();
    AvisarEmpresasSemMargemLucro();
}

void TvLumORResumHoraEmpresaDptoAtividadeUsuario::LerParametros() {
    TkqdPowerParam& params = *Report()->GetParams();
    FParDataIni = params.Param("pDataIni").GetAsDate();
    FParDataFim = params.Param("pDataFim").GetAsDate();
    FParCodigoEmpresaIncl = Trim(params.Param("pCodigoEmpresa").GetAsString());
    FParRateioHoras = LerTipoRateioTempoUso(params.GetValues("pRateioHoras"));
    // pOrdenar is counted from 0, while pQuebra and pTipo are counted from 1.
    switch (params.Param("pOrdenar").GetAsInteger()) {
        case 0: FParOrdenar = TnOrdenarTempoUso::tusCodigoEmpresa; break;
        case 1: FParOrdenar = TnOrdenarTempoUso::tusRazaoSocialEmpresa; break;
        default: break;
    }
    switch (params.Param("pQuebra").GetAsInteger()) {
        case 1: FParQuebra = TnQuebraTempoUso::tqtEmpresa; break;
        case 2: FParQuebra = TnQuebraTempoUso::tqtEmpresaDepart; break;
        case 3: FParQuebra = TnQuebraTempoUso::tqtEmpresaDepartUsuario; break;
        case 4: FParQuebra = TnQuebraTempoUso::tqtEmpresaDepartAtiv; break;
        default: break;
    }
    switch (params.Param("pTipo").GetAsInteger()) {
        case 1: FParTipo = TnTipoRelatorio::ttqAnalitico; break;
        case 2: FParTipo = TnTipoRelatorio::ttqSintetico; break;
        case 3: FParTipo = TnTipoRelatorio::ttqTotal; break;
        default: break;
    }
}

void TvLumORResumHoraEmpresaDptoAtividadeUsuario::ValidarPeriodo() const {
    // Equal dates pass; the month limit is checked only once the order is right.
    if (FParDataIni > FParDataFim)
        throw Exception("A competência inicial deve ser anterior ou igual à competência final");
    if (ExcedeLimiteMeses(FParDataIni, FParDataFim)) throw Exception(kMensagemLimiteMeses);
}

void TvLumORResumHoraEmpresaDptoAtividadeUsuario::GerarDados() {
    TnGeradorDadosResumoHorasEmpresaDepart gerador;
    gerador.DataInicial = FParDataIni;
    gerador.DataFinal = FParDataFim;
    gerador.CodigoEmpresaIncl = FParCodigoEmpresaIncl;
    gerador.TipoRateioHoras = FParRateioHoras;
    gerador.OrdenarEmpresa = FParOrdenar;
    gerador.TipoQuebra = FParQuebra;
    FTempoUsoEmpresaList = gerador.Gerar();
    // The office block is built from the companies of the first result, so Gerar must run before
    // TotalizarEscritorio.
    FTempoUsoTotalizacaoEscritorio = gerador.TotalizarEscritorio(FTempoUsoEmpresaList->TempoUsoEmpresaList);
}

// A selection made of digits only names one company.
bool TvLumORResumHoraEmpresaDptoAtividadeUsuario::EhEmpresaUnica() const {
    return !FParCodigoEmpresaIncl.empty() &&
           Nutil::LimparStrToInteger(FParCodigoEmpresaIncl).size() == FParCodigoEmpresaIncl.size();
}

void TvLumORResumHoraEmpresaDptoAtividadeUsuario::ImprimirRelatorio() {
    const bool haEmpresas = !FTempoUsoEmpresaList->TempoUsoEmpresaList.empty();
    const bool haEscritorio = !FTempoUsoTotalizacaoEscritorio->TempoUsoEmpresaList.empty();
    // One company forces the analytic type before the emptiness check, so a single-company run
    // never prints the office block.
    if (EhEmpresaUnica()) FParTipo = TnTipoRelatorio::ttqAnalitico;
    // With neither companies nor an office block nothing is printed, not even the column headings.
    if (!haEmpresas && !haEscritorio) return;

    RepParam("pDataIniExibir", FormatDateTime("mm/yy", FParDataIni));
    RepParam("pDataFimExibir", FormatDateTime("mm/yy", FParDataFim));
    ImprimirCabecalhoColunas();
    RepPrintSection(10);
    if (FParTipo != TnTipoRelatorio::ttqSintetico) ImprimirEmpresas(*FTempoUsoEmpresaList);
    if (FParTipo != TnTipoRelatorio::ttqAnalitico) {
        if (FParTipo == TnTipoRelatorio::ttqTotal) {
            // Only the total type has both blocks, so only it prints sections 13 and 10 between
            // them.
            RepPrintSection(13);
            RepPrintSection(10);
        }
        ImprimirEmpresas(*FTempoUsoTotalizacaoEscritorio);
    }
}

// The month headings step from the first day of the start month, so a period from the 15th
// of a month to the 10th of a later one gets the heading of its last month too, over the
// column its data fills.
void TvLumORResumHoraEmpresaDptoAtividadeUsuario::ImprimirCabecalhoColunas() {
    // Column 2's heading names the break levels the rows will show.
    switch (FParQuebra) {
        case TnQuebraTempoUso::tqtEmpresa: Celula(2, "Empresa"); break;
        case TnQuebraTempoUso::tqtEmpresaDepart: Celula(2, "Empresa / Departamento"); break;
        case TnQuebraTempoUso::tqtEmpresaDepartUsuario: Celula(2, "Empresa / Departamento / Usuário"); break;
        case TnQuebraTempoUso::tqtEmpresaDepartAtiv: Celula(2, "Empresa / Departamento / Atividade"); break;
    }
    PreencherCabecalhoMeses(*this, FParDataIni, FParDataFim, TnNomesMeses::TabelaFixa);
    // Total and Média go to fixed columns 15 and 16 whatever the period length, after the month
    // headings.
    Celula(kColunaTotal, "Total");
    Celula(kColunaMedia, "Média");
    RepPrintSection(9);
}

void TvLumORResumHoraEmpresaDptoAtividadeUsuario::LimparColunas() {
    // Run before a heading row (sections 8 and 12) so it shows none of the previous line's times.
    for (int numero = 1; numero <= kColunaMedia; ++numero) Celula(numero, "");
}

void TvLumORResumHoraEmpresaDptoAtividadeUsuario::PreencherLinha(const TnTempoUsoDetalhe& no, std::string legenda) {
    // The office node (code -999) always shows its own name as legend, so its line never gets a
    // code in column 1, even when the caller passes no legend.
    if (no.Codigo == kCodigoEscritorio) legenda = no.Nome;
    // A legend replaces code and name: column 1 is left empty and column 2 holds the legend, as
    // "**Total " plus the name for a total line.
    if (!legenda.empty()) {
        Celula(1, "");
        Celula(2, legenda);
    } else {
        Celula(1, Codigo(no.Codigo));
        Celula(2, no.Nome);
    }
    // Months fill columns 3 onward, capped at column 14: a 12-month node fills columns 3 to 14,
    // and any month past the twelfth is not shown.
    for (size_t i = 0; i < no.Tempos.size() && kColunaPrimeiroMes + static_cast<int>(i) <= kColunaUltimoMes; ++i)
        Celula(kColunaPrimeiroMes + static_cast<int>(i), ResumoHoras::FormatarTempo(no.Tempos[i]));
    Celula(kColunaTotal, ResumoHoras::FormatarTempo(no.Total));
    Celula(kColunaMedia, ResumoHoras::FormatarTempo(no.Media));
}

void TvLumORResumHoraEmpresaDptoAtividadeUsuario::ImprimirEmpresas(const TnDadosResumoHorasEmpresaDepart& resultado) {
    // Company-only break: one line per company and then, unless one company was selected, the
    // list's total line; TotalizacaoEmpresas can be null, and then no total line is printed.
    if (FParQuebra == TnQuebraTempoUso::tqtEmpresa) {
        for (const auto& empresa : resultado.TempoUsoEmpresaList) {
            PreencherLinha(*empresa, "");
            RepPrintSection(9);
        }
        if (!EhEmpresaUnica() && resultado.TotalizacaoEmpresas) {
            PreencherLinha(*resultado.TotalizacaoEmpresas, "Total");
            RepPrintSection(9);
        }
        return;
    }
    for (const auto& empresa : resultado.TempoUsoEmpresaList) {
        LimparColunas();
        // Company heading: "0007 - " in column 1 and the name in column 2; the office node gets no
        // code.
        Celula(1, empresa->Codigo == kCodigoEscritorio ? "" : Codigo(empresa->Codigo) + " - ");
        Celula(2, empresa->Nome);
        RepPrintSection(8);
        for (const auto& departamento : empresa->TempoUsoDepartamentoList) {
            // Department break: each department is one plain line, with no heading or total of its
            // own.
            if (FParQuebra == TnQuebraTempoUso::tqtEmpresaDepart) {
                PreencherLinha(*departamento, "");
                RepPrintSection(9);
                continue;
            }
            // User or activity break: a cleared department heading (section 12), then its detail
            // lines, then a total line from the department's own sums and a section 10 after it.
            LimparColunas();
            Celula(1, Codigo(departamento->Codigo));
            Celula(2, departamento->Nome);
            RepPrintSection(12);
            // Only the user and activity breaks reach here, so anything but the user break takes
            // the activity list.
            const auto& detalhes = FParQuebra == TnQuebraTempoUso::tqtEmpresaDepartUsuario
                                       ? departamento->TempoUsoUsuarioList
                                       : departamento->TempoUsoAtividadeList;
            for (const auto& detalhe : detalhes) {
                PreencherLinha(*detalhe, "");
                RepPrintSection(9);
            }
            PreencherLinha(*departamento, "**Total " + departamento->Nome);
            RepPrintSection(9);
            RepPrintSection(10);
        }
        // The company total line takes the company node's own months, Total and Média, printed
        // after all its departments.
        PreencherLinha(*empresa, "**Total " + empresa->Nome);
        RepPrintSection(9);
        RepPrintSection(10);
    }
}

void TvLumORResumHoraEmpresaDptoAtividadeUsuario::AvisarEmpresasSemMargemLucro() {
    // Runs only for the apportionment over companies with profit margin.
    if (FParRateioHoras != TnTipoRateioTempoUso::ttrTotalEmpresasMargemLucro) return;
    // Released through Nutildb::DestruirSQL when it goes out of scope, also on an exception.
    Nutildb::TnSQLDataSet empresas = Nutildb::ExecutarSQL(
        "SELECT E.CODIGOEMPRESA, E.NOMEEMPRESA, C.MARGEMLUCRO FROM EMPRESA E LEFT JOIN CFGEMPRESAORG C ON "
        "C.CODIGOEMPRESA = E.CODIGOEMPRESA ORDER BY E.CODIGOEMPRESA ",
        {}, true, false, -1, "", nullptr, true);
    // The query covers every company in EMPRESA, not only the selected ones. The LEFT JOIN leaves
    // MARGEMLUCRO null both for a company without a CFGEMPRESAORG row and for a row whose margin
    // is null, and each such company gets one message.
    TField& codigo = *empresas->FieldByName("CODIGOEMPRESA");
    TField& nome = *empresas->FieldByName("NOMEEMPRESA");
    TField& margem = *empresas->FieldByName("MARGEMLUCRO");
    for (empresas->First(); !empresas->Eof(); empresas->Next())
        if (margem.IsNull())
            Report()->MsgMensagem(4, "Empresa: " + Codigo(codigo.AsInteger()) + " - " + nome.AsString() +
                                         " - Sem margem de lucro configurada");
}

VLUM_REGISTRAR_CLASSE(TvLumORResumHoraEmpresaDptoAtividadeUsuario)
