// Office costs per company and department, grouped by company.

#include "costs/shared/ListagemCustos.h"
#include "costs/shared/ListagemDetalhe.h"
#include "frame/kpxBaseDllReg.h"

class TvLumOREmpresaDptoCustoEscrit : public TnListagemCustos {
public:
    using TnListagemCustos::TnListagemCustos;

    void ImprimirInterno() override {
        // The listing is keyed on CodigoEmpresa, and the printed objects pair the cost item and
        // department with their descriptions. No header callback is passed here, unlike the
        // department-grouped listing.
        ImprimirListagemDetalhe(
            *this, {"CodigoEmpresa",
                    {"DataCusto", "CodigoCustoEscrit", "CodigoDptoEscrit", "CodigoAtividade"},
                    {"Step_1.DataCusto", "Step_1.CodigoCustoEscrit", "Step_1.DescrCustoEscrit",
                     "Step_1.CodigoDptoEscrit", "Step_1.DescrDptoEscrit", "Step_1.Codigoatividade"}});
    }
};

VLUM_REGISTRAR_CLASSE(TvLumOREmpresaDptoCustoEscrit)
