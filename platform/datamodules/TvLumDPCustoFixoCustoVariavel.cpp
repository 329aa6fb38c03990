/*
 * Computes the office's costs for a competence. It loads the competence data once, builds the cost
 * sets from it narrowed by the company inclusion, and fills every named result set. It then writes
 * the totals and the address texts of the hours and pages sets back into the module's own
 * parameters. The constructor must create every set before Processar looks them up by name.
 */
#include "platform/datamodules/TvLumDPCustoFixoCustoVariavel.h"

#include "platform/datamodules/CustoFixoVariavelConjuntos.h"
#include "platform/datamodules/TnRegistroDM.h"
#include "platform/util/SysUtils.h"

namespace {

// Each input is declared as a string parameter. Processar converts the ones it reads.
constexpr const char* kEntradas[] = {"pCodigoEmpresa", "pCompet",  "pQuebraTotDpto", "pQuebra",
                                     "pDemonstrar",    "pTipo",    "pDigitImport",   "pComplexidade",
                                     "pOrdenar",       "pReport"};

// These are the sets Processar fills through FindComponent. Every name used there must be in this
// list, or the lookup there returns null.
constexpr const char* kConjuntos[] = {
    "cdsCustoEscritFixo",     "cdsCustoEscritVariavel",     "cdsCustoFixo",        "cdsCustoVariavel",
    "cdsCustoDptoTotalFixo",  "cdsCustoDptoTotalVariavel",  "cdsDptoFixo",         "cdsDptoVariavel",
    "cdsCustoDptoConModFixo", "cdsCustoDptoConModVariavel", "cdsCustoDptoConModFixoEmp",
    "cdsCustoDptoConModVariavelEmp", "cdsEmpresaDptoFixo", "cdsEmpresaDptoVariavel"};

// Registers the module with the host's registry when the platform library loads.
const TnRegistroDM<TvLumDPCustoFixoCustoVariavel> kRegistro{TvLumDPCustoFixoCustoVariavel::kClasse};

}  // namespace

// Declaration order makes the two sets exist before the handles take their addresses. The handles
// then register those addresses for the address texts written by Processar.
TvLumDPCustoFixoCustoVariavel::TvLumDPCustoFixoCustoVariavel()
    : tempoUso_(CriarResultado("cdsTempoUso")),
      impressaoRelat_(CriarResultado("cdsImpressaoRelat")),
      enderecoTempoUso_(&tempoUso_),
      enderecoImpressaoRelat_(&impressaoRelat_) {
    for (const char* entrada : kEntradas) PowerParam().Add(entrada, TkqdParamKind::String);
    // The references to these sets are discarded; Processar finds them again by name.
    for (const char* conjunto : kConjuntos) CriarResultado(conjunto);
}

TvLumDPCustoFixoCustoVariavel::~TvLumDPCustoFixoCustoVariavel() = default;

void TvLumDPCustoFixoCustoVariavel::Processar() {
    // Only the competence date is parsed here. The remaining inputs are read as text by the calls
    // below.
    const TDateTime competencia = StrToDate(Param("pCompet"));
    const TnDadosCustoCompetencia dados =
        CarregarDadosCustoCompetencia(competencia, TnOrigensLancamento::DoTexto(Param("pDigitImport")));
    // The inclusion is applied inside the set builder, so the loaded data itself is not narrowed
    // by company.
    const TnConjuntosCusto conjuntos(dados, Nutilinclusao::TnInclusao::Ler(Param("pCodigoEmpresa")));
    // Dereferenced without a check, because every name passed below was created in the
    // constructor.
    auto conjunto = [this](const char* nome) -> TnClientDataSet& { return *FindComponent(nome); };
    conjuntos.PreencherContas(conjunto("cdsCustoEscritFixo"), conjunto("cdsCustoEscritVariavel"));
    conjuntos.PreencherDepartamentoConta(conjunto("cdsCustoFixo"), conjunto("cdsCustoVariavel"));
    conjuntos.PreencherArvore(conjunto("cdsCustoDptoTotalFixo"), conjunto("cdsCustoDptoTotalVariavel"));
    conjuntos.PreencherDepartamentos(conjunto("cdsDptoFixo"), conjunto("cdsDptoVariavel"));
    conjuntos.PreencherCustoPorLancamento(conjunto("cdsCustoDptoConModFixo"), conjunto("cdsCustoDptoConModVariavel"));
    conjuntos.PreencherCustoPorLancamentoEmpresa(conjunto("cdsCustoDptoConModFixoEmp"),
                                                 conjunto("cdsCustoDptoConModVariavelEmp"));
    conjuntos.PreencherComplexidades(conjunto("cdsEmpresaDptoFixo"), conjunto("cdsEmpresaDptoVariavel"));
    // Any value of pQuebra other than "2" selects the per-company breakdown.
    conjuntos.PreencherUso(tempoUso_, impressaoRelat_, Param("pQuebra") == "2");

    // Totals come from the same builder as the sets, so they match the data just filled.
    const TnTotaisCusto totais = conjuntos.Totais();
    TkqdPowerParam& saida = PowerParam();
    saida.SetValues("pTotalCustoFixo", FloatToStr(totais.custoFixo));
    saida.SetValues("pTotalCustoVariavel", FloatToStr(totais.custoVariavel));
    saida.SetValues("pTotalLancamento", IntToStr(totais.lancamentos));
    saida.SetValues("pTotalValorComplexidadeFixo", FloatToStr(totais.valorComplexidadeFixo));
    saida.SetValues("pTotalValorComplexidadeVariavel", FloatToStr(totais.valorComplexidadeVariavel));
    // Reports find these sets by looking the text up in Handles. The texts stay valid while the
    // module and its handles live.
    saida.SetValues("cdsTempoUso", Handles::TextoEndereco(enderecoTempoUso_.Valor()));
    saida.SetValues("cdsImpressaoRelat", Handles::TextoEndereco(enderecoImpressaoRelat_.Valor()));
}
