// Office costs per cost item, with company and department.

#include "costs/shared/ListagemCustos.h"
#include "costs/shared/ListagemDetalhe.h"
#include "frame/kpxBaseDllReg.h"

class TvLumORDptoEmpresaCustoEscrit : public TnListagemCustos {
public:
    using TnListagemCustos::TnListagemCustos;

    void ImprimirInterno() override {
        // This is the same detail listing, keyed on CodigoCustoEscrit. Because the cost item is
        // the group, the printed Step_1 objects pair the company and department codes with their
        // names.
        ImprimirListagemDetalhe(
            *this, {"CodigoCustoEscrit",
                    {"DataCusto", "CodigoAtividade", "CodigoEmpresa", "CodigoDptoEscrit"},
                    {"Step_1.DataCusto", "Step_1.codigoatividade", "Step_1.CodigoEmpresa", "Step_1.NomeEmpresa",
                     "Step_1.CodigoDptoEscrit", "Step_1.DescrDptoEscrit"}});
    }
};

VLUM_REGISTRAR_CLASSE(TvLumORDptoEmpresaCustoEscrit)
