// Office costs per activity, company and department, grouped by activity.

#include "costs/shared/LegendaCodigo.h"
#include "costs/shared/ListagemCustos.h"
#include "costs/shared/ListagemDetalhe.h"
#include "frame/kpxBaseDllReg.h"

class TvLumORAtivEmpresaDptoCustoEscrit : public TnListagemCustos {
public:
    using TnListagemCustos::TnListagemCustos;

    void ImprimirInterno() override {
        TnListagemDetalhe listagem{
            "CodigoAtividade",
            {"DataCusto", "CodigoEmpresa", "CodigoDptoEscrit", "CodigoCustoEscrit"},
            {"Step_1.Datacusto", "Step_1.Codigocustoescrit", "Step_1.Descrcustoescrit", "Step_1.Codigodptoescrit",
             "Step_1.Descrdptoescrit", "Step_1.Codigoatividade"}};
        listagem.InicioDaPrimeiraLinha = true;
        // Bound once; the callback reads them on each call, so they show the current row.
        TField& atividade = *DataSet()->FieldByName("CodigoAtividade");
        TField& descricao = *DataSet()->FieldByName("DescrAtividade");
        ImprimirListagemDetalhe(*this, listagem, [&](bool repetida) {
            // The activity caption is set only for a row that is not `repetida`, with "Sem
            // Atividade" given to `LegendaCodigo` as its alternative text.
            if (!repetida) RepObjCaption("Etiqueta4", LegendaCodigo("Atividade: ", "Sem Atividade", atividade, descricao));
        });
    }
};

VLUM_REGISTRAR_CLASSE(TvLumORAtivEmpresaDptoCustoEscrit)
