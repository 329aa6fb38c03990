// Entries per company, module and user, older edition: one line per counted row with group
// totals, or the matrix of users by main module.

#include "frame/kpxBaseDllReg.h"
#include "platform/report/KpxSectionHook.h"
#include "statistics/shared/ListaEmpresas.h"
#include "statistics/shared/MatrizLancamentos.h"
#include "statistics/shared/ModuloApontamento.h"
#include "statistics/shared/TextosLancamentos.h"
#include "statistics/vLumORLancamentoPorUsuario/ListagemLancamentosSimples.h"

namespace {

// Index field names of the module's rows for a grouping; empty keeps the module's order.
std::string ordemDosLancamentos(const std::string& quebra, bool porNome) {
    // The company leads when the grouping has one, then the outer group, then the line key.
    // porNome swaps the line key's code for its name.
    if (quebra == "1") return porNome ? "CODIGOEMPRESA;CODIGOMODULO;NOMEUSUARIO" : "CODIGOEMPRESA;CODIGOMODULO;CODIGOUSUARIO";
    if (quebra == "2") return porNome ? "CODIGOMODULO;NOMEUSUARIO" : "CODIGOMODULO;CODIGOUSUARIO";
    if (quebra == "3") return porNome ? "CODIGOEMPRESA;CODIGOUSUARIO;NOMEMODULO" : "CODIGOEMPRESA;CODIGOUSUARIO;CODIGOMODULO";
    if (quebra == "4") return porNome ? "CODIGOUSUARIO;NOMEMODULO" : "CODIGOUSUARIO;CODIGOMODULO";
    return "";
}

}  // namespace

class TvLumORLancamentoPorUsuario : public TkpxBaseDll {
public:
    using TkpxBaseDll::TkpxBaseDll;

    std::string Versao() override { return "[versao: 1.1.6.0]"; }
    void DoParamEnter(TObject*, TkqdParamItem*) override {}
    void DoParamExit(TObject*, TkqdParamItem*) override {}
    void AntesConfigurar() override { TkpxBaseDll::AntesConfigurar(); }
    void DepoisConfigurar(TObject* control) override { TkpxBaseDll::DepoisConfigurar(control); }

    // The matrix headings at the top of every page of the matrix.
    void DoAfterSection(TObject*, int section) {
        // Section 1 is the one after which the matrix headings are printed again.
        if (section == 1) ImprimirCabecalhoMatriz(*this);
    }

    void ImprimirInterno() override {
        TkqdPowerParam& params = *Report()->GetParams();
        const std::string quebra = params.Param("pQuebra").GetAsString();
        // The caption of Etiqueta3 is set only when TituloLancamentos yields a title for the
        // grouping.
        if (const auto titulo = TituloLancamentos(quebra, params.GetValues("pDataIni") + " a " + params.GetValues("pDataFim")))
            RepObjCaption("Etiqueta3", *titulo);
        RepParam("R05", TextoAgrupamento(quebra));

        const std::unique_ptr<TnDMPowerParam> modulo = CriarModuloApontamento();
        TnListaEmpresas empresas;
        // Without the entry module nothing beyond the title and grouping text is printed.
        if (!modulo) return;
        TnClientDataSet& lancamentos = ProcessarModuloApontamento(
            *modulo, *this, params.Param("pDataIni").GetAsDate(), params.Param("pDataFim").GetAsDate(), quebra);

        const int tipo = params.Param("pTipo").GetAsInteger();
        // pOrdenar 1 sorts the lines by name, and any other value by code. An unknown grouping
        // keeps the module's own order.
        const std::string ordem = ordemDosLancamentos(quebra, params.Param("pOrdenar").GetAsInteger() == 1);
        if (!ordem.empty()) lancamentos.SetIndexFieldNames(ordem);
        // pTipo 2 prints the simple listing. Any other value falls through to the matrix.
        if (tipo == 2) {
            ImprimirListagemLancamentosSimples(*this, lancamentos, empresas, quebra);
            return;
        }
        // The hook is created only after the simple listing has returned, so only the matrix gets
        // headings repeated after section 1.
        const TkpxSectionHook cabecalhos(*Report(), &TkpxReport::OnAfterSection,
                                         [this](TObject* sender, int section) { DoAfterSection(sender, section); });
        // The last argument is true for the groupings that include a company, "1" and "3".
        ImprimirMatrizLancamentos(*this, lancamentos, empresas, quebra == "1" || quebra == "3");
    }
};

VLUM_REGISTRAR_CLASSE(TvLumORLancamentoPorUsuario)
