// Task situation chart per company: how many rows of the statement of task situations are done,
// not done or without movement over the period.

#include "frame/kpxBaseDllReg.h"
#include "registers/shared/PreencherGrafico.h"

class TvLumOGDemonstrativoEmpresaPorTrf : public TkpxBaseDll {
public:
    using TkpxBaseDll::TkpxBaseDll;

    std::string Versao() override { return "[versao: 1.0.0.0]"; }
    void DoParamChange(TObject*, TkqdParamItem*) override {}
    void DoParamEnter(TObject*, TkqdParamItem*) override {}
    void DoParamExit(TObject*, TkqdParamItem*) override {}

    // Each row is classed by SituacTarefa: empty text means no movement, 1 means done, and any
    // other value means not done. A chart point is added only for a class with at least one row,
    // in the order Sim, Não, Não Possuí Movimento, so an empty data set prints a chart with no
    // points.
    void ImprimirInterno() override {
        TnGraficoRelatorio grafico(*Report());
        grafico.Preparar({"Demonstrativo"}, 1, "0");
        RepParam("RTitulo", "Demonstrativo de Tarefas - Período: " + RepParam("pDataIni") + " a " + RepParam("pDataFim"));

        TnClientDataSet& dados = *DataSet();
        dados.First();
        TField* situacao = dados.FieldByName("SituacTarefa");
        const int total = dados.RecordCount();
        int feitas = 0;
        int naoFeitas = 0;
        int semMovimento = 0;
        int lidas = 0;
        while (!dados.Eof()) {
            // The empty test comes first, so a row without a situation never reaches the integer
            // comparison.
            if (situacao->AsString().empty()) ++semMovimento;
            else if (situacao->AsInteger() == 1) ++feitas;
            else ++naoFeitas;
            RepShowProgress(++lidas, total);
            dados.Next();
        }

        if (feitas >= 1) grafico.Adicionar(feitas, "Sim");
        if (naoFeitas >= 1) grafico.Adicionar(naoFeitas, "Não");
        if (semMovimento >= 1) grafico.Adicionar(semMovimento, "Não Possuí Movimento");
        grafico.Imprimir();
    }
};

VLUM_REGISTRAR_CLASSE(TvLumOGDemonstrativoEmpresaPorTrf)
