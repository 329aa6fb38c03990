/*
 * Runs the host's entry-count data module for a report. CriarModuloApontamento makes the module by
 * class name. ProcessarModuloApontamento fills its inputs from the period, the grouping and the
 * report's parameters, runs it, and returns its result set. TnColunasApontamento holds that set's
 * fields for row-by-row reads. The returned reference can be used only while the module lives.
 */
#include "statistics/shared/ModuloApontamento.h"

#include "platform/datamodules/Nutilform.h"

namespace {

constexpr const char* kClasseModulo = "TvLumDPCalculoApontamentoModulo";
constexpr const char* kResultado = "nClientDataSet";

}  // namespace

std::unique_ptr<TnDMPowerParam> CriarModuloApontamento() { return Nutilform::CriarDM(kClasseModulo); }

TnClientDataSet& ProcessarModuloApontamento(TnDMPowerParam& modulo, TkpxBaseDll& relatorio, TDateTime dataIni,
                                            TDateTime dataFim, const std::string& quebra) {
    const TkqdPowerParam& origem = *relatorio.Report()->GetParams();
    TkqdPowerParam& entradas = modulo.PowerParam();
    entradas.Param("pDataIni").SetAsDate(dataIni);
    entradas.Param("pDataFim").SetAsDate(dataFim);
    entradas.Param("pQuebra").SetAsString(quebra);
    entradas.Param("pCodigoCfgApont").SetAsString(origem.GetValues("pCodigoCfgApont"));
    entradas.Param("pDigitImport").SetAsString(origem.GetValues("pDigitImport"));
    // The report's pCodigoEmpresa, pCodigoEstab and pCodigoUsuario go to the module under its
    // inclusion parameter names.
    entradas.Param("pInclusionEmpresa").SetAsString(origem.GetValues("pCodigoEmpresa"));
    entradas.Param("pInclusionEstab").SetAsString(origem.GetValues("pCodigoEstab"));
    entradas.Param("pInclusionUsuario").SetAsString(origem.GetValues("pCodigoUsuario"));
    // The module gets the report's handle as text, under pProgresso.
    entradas.Param("pProgresso").SetAsString(Handles::TextoEndereco(relatorio.Report()->Handle()));
    modulo.Processar();
    TnClientDataSet* resultado = modulo.FindComponent(kResultado);
    // A run that leaves no result component is an error, not an empty result.
    if (!resultado) throw Exception(std::string("Componente não encontrado: ") + kResultado);
    return *resultado;
}

TnColunasApontamento::TnColunasApontamento(const TnClientDataSet& lancamentos)
    : empresa(lancamentos.FieldByName("CodigoEmpresa")), estab(lancamentos.FieldByName("CodigoEstab")),
      usuario(lancamentos.FieldByName("CodigoUsuario")), nomeUsuario(lancamentos.FieldByName("NomeUsuario")),
      modulo(lancamentos.FieldByName("CodigoModulo")), servico(lancamentos.FieldByName("CodigoServicoEscrit")),
      nomeModulo(lancamentos.FieldByName("NomeModulo")), digitados(lancamentos.FieldByName("QtdadeDigit")),
      importados(lancamentos.FieldByName("QtdadeImport")), automaticos(lancamentos.FieldByName("QtdadeAutom")),
      origem(lancamentos.FieldByName("CodigoModuloOrigem")) {}

int TnColunasApontamento::Total() const {
    // Example: 3 typed, 2 imported and 0 automatic give 5.
    return digitados->AsInteger() + importados->AsInteger() + automaticos->AsInteger();
}
