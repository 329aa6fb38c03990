// Office cost table: the office's fixed and variable costs of a competence by cost account or
// by office department, then the cost per entry processed and what each client company costs
// and should be charged.

#include <memory>

#include "costtable/vLumORTabelaCustos/TabelaCustosExecucao.h"
#include "costtable/shared/ClassificacaoCusto.h"
#include "costtable/shared/ModuloCustos.h"
#include "frame/kpxBaseDllReg.h"
#include "platform/datamodules/Nutilform.h"
#include "platform/report/KpxSectionHook.h"
#include "platform/util/SysUtils.h"

namespace {

// Report parameters the cost module receives, each under the same name.
constexpr const char* kEntradasModulo[] = {"pCodigoEmpresa", "pCompet",       "pQuebraTotDpto", "pQuebra",
                                           "pDemonstrar",    "pTipo",         "pDigitImport",   "pComplexidade",
                                           "pOrdenar"};

// Builds the title suffix from the digits in pDigitImport: '1' is automatic, '2' typed and '3'
// imported, joined with " / ". A blank parameter selects all three, and other digits are ignored.
// For example, "13" gives " - Lançamentos Automáticos / Importados", while "9" gives no suffix.
std::string sufixoOrigens(const std::string& pDigitImport) {
    const bool todos = Trim(pDigitImport).empty();
    const bool automaticos = todos || pDigitImport.find('1') != std::string::npos;
    const bool digitados = todos || pDigitImport.find('2') != std::string::npos;
    const bool importados = todos || pDigitImport.find('3') != std::string::npos;
    std::string origens;
    if (automaticos) origens = "Automáticos";
    if (digitados) origens += (origens.empty() ? "" : " / ") + std::string("Digitados");
    if (importados) origens += (origens.empty() ? "" : " / ") + std::string("Importados");
    return origens.empty() ? "" : " - Lançamentos " + origens;
}

// The handle set the module gives back as address text, with its columns; the pages set
// with pQuebra "1" has no department columns.
TnConjuntoUso localizarConjunto(const TnDMPowerParam& modulo, const char* nome, const char* campoQuantidade,
                                bool porDepartamento) {
    TnConjuntoUso uso;
    // The set is resolved from the address text the module left under the same parameter name; the
    // tests show that an address naming no live data set makes the run fail with an error.
    // NOMEEMPRESA is fetched with FindField, while every other column is fetched with FieldByName.
    uso.dados = &Nutilform::ObjetoDoEndereco<TnClientDataSet>(modulo.Param(nome), "TnClientDataSet");
    uso.empresa = uso.dados->FieldByName("CODIGOEMPRESA");
    uso.nomeEmpresa = uso.dados->FindField("NOMEEMPRESA");
    // Department columns are looked up only for the department break; otherwise they stay unset in
    // the returned TnConjuntoUso.
    if (porDepartamento) {
        uso.departamento = uso.dados->FieldByName("CODIGODPTOESCRIT");
        uso.descrDepartamento = uso.dados->FieldByName("DESCRDPTOESCRIT");
    }
    uso.quantidade = uso.dados->FieldByName(campoQuantidade);
    return uso;
}

}  // namespace

class TvLumORTabelaCustos : public TkpxBaseDll {
public:
    using TkpxBaseDll::TkpxBaseDll;

    std::string Versao() override { return "[versao: 1.1.99.0]"; }
    void ImprimirInterno() override;
    void DoParamChange(TObject*, TkqdParamItem*) override {}
    void DoParamEnter(TObject*, TkqdParamItem*) override {}
    void DoParamExit(TObject*, TkqdParamItem*) override {}

    // Page headers of the demonstratives carry no cost-table column titles.
    void PrintCabecalho(TObject*, int Section) {
        // Column titles are blanked only on section 1 and only once FAcabou is true, so the pages
        // of the cost listing itself keep them.
        if (Section != 1 || !FAcabou) return;
        for (const char* cabecalho : {"cabecalho1", "cabecalho2", "cabecalho3", "cabecalho4"}) RepObjCaption(cabecalho, "");
    }

    // Reset at the start of each run and handed to the execution object built in ImprimirInterno.
    bool FAcabou = false;

private:
    void MontarTitulo();
    void LocalizarTempoUsoImpressao(TnExecucaoTabelaCustos& execucao);
};

void TvLumORTabelaCustos::ImprimirInterno() {
    // The hook sends OnBeforeSection to PrintCabecalho during this run only. The tests show that
    // the report's own handler is not called during the run and is back afterwards, also when
    // printing throws.
    const TkpxSectionHook gancho(*Report(), &TkpxReport::OnBeforeSection,
                                 [this](TObject* sender, int section) { PrintCabecalho(sender, section); });
    FAcabou = false;
    const std::unique_ptr<TnDMPowerParam> modulo = Nutilform::CriarDMNovo(kClasseModuloCustos);
    // Each listed parameter is copied under the same name, and the report handle goes over as
    // address text. Processar must run before the execution is built, because every set and total
    // the printing reads comes from the module.
    for (const char* entrada : kEntradasModulo) modulo->PowerParam().SetValues(entrada, RepParam(entrada));
    modulo->PowerParam().SetValues("pReport", Handles::TextoEndereco(Report()->Handle()));
    modulo->Processar();

    TnExecucaoTabelaCustos execucao(*this, *modulo, FAcabou, [this] { MontarTitulo(); });
    // The company filter is trimmed, so " 1-3 " and "1-3" select the same companies.
    execucao.filtroEmpresa = Trim(RepParam("pCodigoEmpresa"));
    RepObjCaption("cabecalho4", "%");

    const bool porConta = RepParam("pQuebraTotDpto") == "1";
    const bool analitico = RepParam("pTipo") == "1";
    const bool arvore = RepParam("pOrdenar") == "3";
    // Only pTipo "1" selects an analytic listing; any other value prints the synthetic one. Both
    // synthetic listings return before the module-control and per-company demonstratives, and the
    // account version also returns before the hours and pages sets are located.
    if (porConta) {
        if (!analitico) return ImprimirContasSintetico(execucao);
        LocalizarTempoUsoImpressao(execucao);
        if (arvore) ImprimirContasArvore(execucao);
        else ImprimirContasAnalitico(execucao);
    } else {
        LocalizarTempoUsoImpressao(execucao);
        if (!analitico) return ImprimirDepartamentosSintetico(execucao);
        if (arvore) ImprimirDepartamentosArvore(execucao);
        else ImprimirDepartamentosAnalitico(execucao);
    }
    ImprimirDemonstrativoControleModulo(execucao);
    // pQuebra "0" stops after the module-control demonstrative; any other value adds the
    // per-company demonstrative and the hours and pages block.
    if (RepParam("pQuebra") == "0") return;
    ImprimirDemonstrativoEmpresas(execucao);
    ImprimirTempoUsoFolhas(execucao);
}

void TvLumORTabelaCustos::MontarTitulo() {
    // Only pTipo "2" is titled Sintético. The competence goes through StrToDate, so a value that
    // is not a date, such as 31/02/2025, makes the run fail before anything is printed.
    const std::string tipo = RepParam("pTipo") == "2" ? " - Sintético" : " - Analítico";
    const TDateTime competencia = StrToDate(RepParam("pCompet"));
    RepObjCaption("título", "Análise de custos por lançamentos/funcionários processados " + tipo + " - Período: " +
                                FormatDateTime("mm/yyyy", competencia) + sufixoOrigens(RepParam("pDigitImport")));
}

void TvLumORTabelaCustos::LocalizarTempoUsoImpressao(TnExecucaoTabelaCustos& execucao) {
    // The hours and pages sets are located only when pDemonstrar is "1" and the break is "2" (by
    // department) or "1" (by company); in every other case the execution's sets are left as they
    // are.
    if (RepParam("pDemonstrar") != "1") return;
    const bool porDepartamento = execucao.Quebra("2");
    if (!porDepartamento && !execucao.Quebra("1")) return;
    execucao.cdsTempoUso = localizarConjunto(execucao.modulo, "cdsTempoUso", "TEMPOUSO", porDepartamento);
    execucao.cdsImpressaoRelat = localizarConjunto(execucao.modulo, "cdsImpressaoRelat", "QTDEPAGINA", porDepartamento);
}

VLUM_REGISTRAR_CLASSE(TvLumORTabelaCustos)
