// Office costs per company and department, grouped by company.

#include "costs/shared/ListagemDetalhe.h"
#include "frame/kpxBaseDllReg.h"

class TvLumOREmpresaDptoCustoEscrit : public TkpxBaseDll {
public:
    using TkpxBaseDll::TkpxBaseDll;
    std::string Versao() override { return "[versao: 1.0.0.0]"; }
    void DoParamChange(TObject*, TkqdParamItem*) override {}
    void DoParamEnter(TObject*, TkqdParamItem*) override {}
    void DoParamExit(TObject*, TkqdParamItem*) override {}

    void ImprimirInterno() override {
        ImprimirListagemDetalhe(
            *this, {"CodigoEmpresa",
                    {"DataCusto", "CodigoCustoEscrit", "CodigoDptoEscrit", "CodigoAtividade"},
                    {"Step_1.DataCusto", "Step_1.CodigoCustoEscrit", "Step_1.DescrCustoEscrit",
                     "Step_1.CodigoDptoEscrit", "Step_1.DescrDptoEscrit", "Step_1.Codigoatividade"}});
    }
};

VLUM_REGISTRAR_CLASSE(TvLumOREmpresaDptoCustoEscrit)
