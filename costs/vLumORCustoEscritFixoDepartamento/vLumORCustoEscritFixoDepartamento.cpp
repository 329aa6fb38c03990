// Fixed office costs of a competence, each line with its office department.

#include "costs/shared/LegendaCodigo.h"
#include "costs/shared/ListagemCustoFixo.h"
#include "costs/shared/ListagemCustos.h"
#include "frame/kpxBaseDllReg.h"

class TvLumORCustoEscritFixo : public TnListagemCustos {
public:
    using TnListagemCustos::TnListagemCustos;

    void ImprimirInterno() override {
        // The fields are looked up once, here. The lambda reads their values at each call, so
        // every header shows the department of the record being printed.
        TField& departamento = *DataSet()->FieldByName("CodigoDptoEscrit");
        TField& descricao = *DataSet()->FieldByName("DescrDptoEscrit");
        // The callback sets the caption of the Step_1.Codigodptoescrit object. No other object is
        // touched per header.
        ImprimirListagemCustoFixo(*this, "Custos Fixos Escritório por Departamentos", [&] {
            RepObjCaption("Step_1.Codigodptoescrit",
                          LegendaCodigo("Departamento Escritório: ", "Sem Departamento", departamento, descricao));
        });
    }
};

VLUM_REGISTRAR_CLASSE(TvLumORCustoEscritFixo)
