// Office costs per company and department, grouped by office department.

#include "costs/shared/LegendaCodigo.h"
#include "costs/shared/ListagemCustos.h"
#include "costs/shared/ListagemDetalhe.h"
#include "frame/kpxBaseDllReg.h"

class TvLumORCustoEscritEmpresaDpto : public TnListagemCustos {
public:
    using TnListagemCustos::TnListagemCustos;

    void ImprimirInterno() override {
        // The listing is grouped on CodigoDptoEscrit. The second list holds the four fields handed
        // to TnListagemDetalhe, and the third holds the six Step_1 objects it prints.
        const TnListagemDetalhe listagem{
            "CodigoDptoEscrit",
            {"DataCusto", "CodigoEmpresa", "CodigoCustoEscrit", "CodigoAtividade"},
            {"Step_1.DataCusto", "Step_1.CodigoEmpresa", "Step_1.NomeEmpresa", "Step_1.CodigoCustoEscrit",
             "Step_1.DescrCustoEscrit", "Step_1.Codigoatividade"}};
        // The field references are resolved once, before printing. The header lambda then reads
        // the current record's department each time it is called.
        TField& departamento = *DataSet()->FieldByName("CodigoDptoEscrit");
        TField& descricao = *DataSet()->FieldByName("DescrDptoEscrit");
        // The lambda ignores its bool argument. Each call rewrites the etiqueta4 caption from the
        // department code and description of the current record.
        ImprimirListagemDetalhe(*this, listagem, [&](bool) {
            RepObjCaption("etiqueta4",
                          LegendaCodigo("Departamento Escritório: ", "Sem Departamento", departamento, descricao));
        });
    }
};

VLUM_REGISTRAR_CLASSE(TvLumORCustoEscritEmpresaDpto)
