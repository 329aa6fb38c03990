// Fixed office costs of a competence, each line with its office department.

#include "costs/shared/LegendaCodigo.h"
#include "costs/shared/ListagemCustoFixo.h"
#include "frame/kpxBaseDllReg.h"

class TvLumORCustoEscritFixo : public TkpxBaseDll {
public:
    using TkpxBaseDll::TkpxBaseDll;
    std::string Versao() override { return "[versao: 1.0.0.0]"; }
    void DoParamChange(TObject*, TkqdParamItem*) override {}
    void DoParamEnter(TObject*, TkqdParamItem*) override {}
    void DoParamExit(TObject*, TkqdParamItem*) override {}

    void ImprimirInterno() override {
        TField& departamento = *DataSet()->FieldByName("CodigoDptoEscrit");
        TField& descricao = *DataSet()->FieldByName("DescrDptoEscrit");
        ImprimirListagemCustoFixo(*this, "Custos Fixos Escritório por Departamentos", [&] {
            RepObjCaption("Step_1.Codigodptoescrit",
                          LegendaCodigo("Departamento Escritório: ", "Sem Departamento", departamento, descricao));
        });
    }
};

VLUM_REGISTRAR_CLASSE(TvLumORCustoEscritFixo)
