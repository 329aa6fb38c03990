// Office costs per cost item, with company and department.

#include "costs/shared/ListagemDetalhe.h"
#include "frame/kpxBaseDllReg.h"

class TvLumORDptoEmpresaCustoEscrit : public TkpxBaseDll {
public:
    using TkpxBaseDll::TkpxBaseDll;
    std::string Versao() override { return "[versao: 1.0.0.0]"; }
    void DoParamChange(TObject*, TkqdParamItem*) override {}
    void DoParamEnter(TObject*, TkqdParamItem*) override {}
    void DoParamExit(TObject*, TkqdParamItem*) override {}

    void ImprimirInterno() override {
        ImprimirListagemDetalhe(
            *this, {"CodigoCustoEscrit",
                    {"DataCusto", "CodigoAtividade", "CodigoEmpresa", "CodigoDptoEscrit"},
                    {"Step_1.DataCusto", "Step_1.codigoatividade", "Step_1.CodigoEmpresa", "Step_1.NomeEmpresa",
                     "Step_1.CodigoDptoEscrit", "Step_1.DescrDptoEscrit"}});
    }
};

VLUM_REGISTRAR_CLASSE(TvLumORDptoEmpresaCustoEscrit)
