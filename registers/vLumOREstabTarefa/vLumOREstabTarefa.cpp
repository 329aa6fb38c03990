// The establishments of each task: a header per task (with its parameter fields on request)
// and one line per company and establishment that has it, with the task's months; a page per
// task on request.

#include "frame/kpxBaseDllReg.h"
#include "registers/shared/RegistroTarefas.h"
#include "registers/shared/RelatorioMovimentoTarefa.h"

namespace {

constexpr int kSecaoTarefa = 8;
constexpr int kSecaoCampos = 9;
constexpr int kSecaoEstab = 10;
constexpr int kSecaoSeparador = 11;

}  // namespace

class TvLumOREstabTarefa : public TnRelatorioMovimentoTarefa {
public:
    using TnRelatorioMovimentoTarefa::TnRelatorioMovimentoTarefa;
    void ImprimirInterno() override;
};

void TvLumOREstabTarefa::ImprimirInterno() {
    TnClientDataSet& dados = *DataSet();
    dados.First();
    TField* codigo = dados.FieldByName("CodigoTarefa");
    TField* meses = dados.FieldByName("PeriodoTarefaMes");
    TField* campos = dados.FieldByName("CampoTarefa");

    const bool detalhar = RepParam("pDetalhar") == "1";
    const bool paginaPorTarefa = RepParam("pQuebraTarefa") == "1";
    int tarefaAnterior = 0;
    int linhas = 0;
    const int registros = dados.RecordCount();

    while (!dados.Eof()) {
        MarcarMesesTarefa(*this, kMesesLegendas, meses->AsString());
        if (codigo->AsInteger() != tarefaAnterior) {
            Report()->SetCSLIsPageEnd(paginaPorTarefa);
            if (tarefaAnterior != 0 && !paginaPorTarefa) RepPrintSection(kSecaoSeparador);
            RepPrintSection(kSecaoTarefa);
            tarefaAnterior = codigo->AsInteger();
            if (detalhar) ImprimirCamposTarefa(*this, campos->AsString(), kSecaoCampos);
        }
        RepPrintSection(kSecaoEstab);
        RepShowProgress(++linhas, registros);
        dados.Next();
        LimparMesesTarefa(*this, kMesesLegendas);
    }
}

VLUM_REGISTRAR_CLASSE(TvLumOREstabTarefa)
