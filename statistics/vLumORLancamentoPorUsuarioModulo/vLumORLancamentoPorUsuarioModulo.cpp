// Entries per company, module and user: a grouped listing with the typed, imported and
// automatic entries (optionally with the automatic ones broken down by origin), or a matrix
// of users by main module.

#include "frame/kpxBaseDllReg.h"
#include "platform/report/KpxSectionHook.h"
#include "statistics/shared/ListaEmpresas.h"
#include "statistics/shared/MatrizLancamentos.h"
#include "statistics/shared/ModuloApontamento.h"
#include "statistics/shared/TextosLancamentos.h"
#include "statistics/vLumORLancamentoPorUsuarioModulo/ListagemLancamentos.h"

// Report class registered below. It prints the grouped listing when pTipo is 2, and the matrix of
// users by main module otherwise.
class TvLumORLancamentoPorUsuarioModulo : public TkpxBaseDll {
public:
    using TkpxBaseDll::TkpxBaseDll;

    // FTipo and FQuebra are set in ImprimirInterno before the section hook exists, because
    // DoAfterSection reads them on every page.
    int FTipo = 0;
    std::string FQuebra;

    std::string Versao() override { return "[versao: 1.1.101.0]"; }

    // The breakdown of automatic entries exists only for the listing (pTipo 2) and only when
    // the automatic or imported entries are counted (a blank pDigitImport or one holding 3).
    void DoParamChange(TObject*, TkqdParamItem* item) override {
        if (item->Name() != "pDigitImport" && item->Name() != "pTipo") return;
        TkqdPowerParam& params = *Report()->GetParams();
        const std::string digitImport = params.EdFindFieldControl("pDigitImport").GetAsString();
        // For example, a pDigitImport of "3" with pTipo "2" enables the option, while "1" with any
        // pTipo disables it.
        const bool habilitado = (Trim(digitImport).empty() || digitImport.find('3') != std::string::npos) &&
                                params.EdFindFieldControl("pTipo").GetAsString() == "2";
        params.EdEnabledField("pDetalharAutomaticos", habilitado);
        // Disabling the option also resets it to 0, so a choice made earlier cannot reach
        // ImprimirInterno.
        if (!habilitado) params.EdFindFieldControl("pDetalharAutomaticos").SetAsInteger(0);
    }

    // Column headings at the top of every page.
    void DoAfterSection(TObject*, int section) {
        if (section != 1) return;
        // FTipo 1 gets the matrix headings, and any other value gets the listing headings.
        if (FTipo == 1) {
            ImprimirCabecalhoMatriz(*this);
            return;
        }
        // C2 names the line column: users for quebra 1 and 2, modules for 3 and 4, matching the
        // listing's line level.
        if (FQuebra == "1" || FQuebra == "2") RepParam("C2", "Usuário");
        if (FQuebra == "3" || FQuebra == "4") RepParam("C2", "Sistema");
        RepParam("C3", "Lançamentos");
        RepParam("CabDigitado", "Digitados");
        RepParam("CabImportado", "Importados");
        RepParam("CabAutomatico", "Automáticos");
        RepPrintSection(13);
        RepPrintSection(11);
    }

    void ImprimirInterno() override {
        TkqdPowerParam& params = *Report()->GetParams();
        FQuebra = params.Param("pQuebra").GetAsString();
        if (const auto titulo = TituloLancamentos(FQuebra, params.GetValues("pDataIni") + " a " + params.GetValues("pDataFim")))
            RepParam("R05", *titulo);

        const std::unique_ptr<TnDMPowerParam> modulo = CriarModuloApontamento();
        TnListaEmpresas empresas;
        // Without the module, nothing is printed.
        if (!modulo) return;
        TnClientDataSet& lancamentos = ProcessarModuloApontamento(
            *modulo, *this, params.Param("pDataIni").GetAsDate(), params.Param("pDataFim").GetAsDate(), "1");

        FTipo = params.Param("pTipo").GetAsInteger();
        const std::string usuarios = params.Param("pOrdenar").GetAsInteger() == 1 ? "NOMEUSUARIO" : "CODIGOUSUARIO";
        // The index puts the rows in the order the listing breaks on, with users sorted by name or
        // by code according to pOrdenar. The listing only compares neighbouring rows, so rows of
        // one group must be adjacent.
        if (FQuebra == "1") lancamentos.SetIndexFieldNames("CODIGOEMPRESA;CODIGOMODULO;" + usuarios);
        if (FQuebra == "2") lancamentos.SetIndexFieldNames("CODIGOMODULO;" + usuarios);
        if (FQuebra == "3") lancamentos.SetIndexFieldNames("CODIGOEMPRESA;" + usuarios + ";CODIGOMODULO");
        if (FQuebra == "4") lancamentos.SetIndexFieldNames(usuarios + ";CODIGOMODULO");

        // The hook object lives until this method ends, so it covers whichever print runs below.
        const TkpxSectionHook cabecalhos(*Report(), &TkpxReport::OnAfterSection,
                                         [this](TObject* sender, int section) { DoAfterSection(sender, section); });
        if (FTipo == 2)
            ImprimirListagemLancamentos(*this, lancamentos, empresas, FQuebra,
                                        params.Param("pDetalharAutomaticos").GetAsInteger() != 0);
        else
            ImprimirMatrizLancamentos(*this, lancamentos, empresas, FQuebra == "1" || FQuebra == "3");
    }
};

VLUM_REGISTRAR_CLASSE(TvLumORLancamentoPorUsuarioModulo)
