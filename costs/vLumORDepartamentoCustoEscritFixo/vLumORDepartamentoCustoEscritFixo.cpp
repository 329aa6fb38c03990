// Office departments by fixed office costs of a competence.

#include "costs/shared/ListagemCustoFixo.h"
#include "frame/kpxBaseDllReg.h"

class TvLumORDepartamentoCustoEscritFixo : public TkpxBaseDll {
public:
    using TkpxBaseDll::TkpxBaseDll;
    std::string Versao() override { return "[versao: 1.0.0.0]"; }
    void DoParamChange(TObject*, TkqdParamItem*) override {}
    void DoParamEnter(TObject*, TkqdParamItem*) override {}
    void DoParamExit(TObject*, TkqdParamItem*) override {}

    void ImprimirInterno() override { ImprimirListagemCustoFixo(*this, "Departamento por Custos Fixos Escritório"); }
};

VLUM_REGISTRAR_CLASSE(TvLumORDepartamentoCustoEscritFixo)
