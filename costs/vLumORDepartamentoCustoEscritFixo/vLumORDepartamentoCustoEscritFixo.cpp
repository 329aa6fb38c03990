// Office departments by fixed office costs of a competence.

#include "costs/shared/ListagemCustoFixo.h"
#include "costs/shared/ListagemCustos.h"
#include "frame/kpxBaseDllReg.h"

class TvLumORDepartamentoCustoEscritFixo : public TnListagemCustos {
public:
    using TnListagemCustos::TnListagemCustos;

    void ImprimirInterno() override { ImprimirListagemCustoFixo(*this, "Departamento por Custos Fixos Escritório"); }
};

VLUM_REGISTRAR_CLASSE(TvLumORDepartamentoCustoEscritFixo)
