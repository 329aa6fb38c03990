// Task movements of a period per task, one line per movement with its company and
// establishment, marked done or not done, with each task's totals.

#include "frame/kpxBaseDllReg.h"
#include "registers/shared/RelatorioMovimentoTarefa.h"
#include "registers/shared/SituacaoMovimentoTarefa.h"

namespace {

const TnMarcasSituacao kMarcas{"Sim", "Nao", true};

}  // namespace

class TvLumORResumTotTarefaEstab : public TnRelatorioMovimentoTarefa {
public:
    using TnRelatorioMovimentoTarefa::TnRelatorioMovimentoTarefa;
    void ImprimirInterno() override;
};

void TvLumORResumTotTarefaEstab::ImprimirInterno() {
    TnClientDataSet& dados = *DataSet();
    dados.First();
    TField* codigo = dados.FieldByName("CodigoTarefa");
    TField* situacao = dados.FieldByName("SituacTarefa");
    TField* empresa = dados.FieldByName("CodigoEmpresa");
    TField* estab = dados.FieldByName("CodigoEstab");
    TField* nomeEmpresa = dados.FieldByName("NomeEmpresa");
    TField* nomeEstab = dados.FieldByName("NomeEstab");

    RepObjCaption("titulo",
                  TituloPeriodo("Analítico - Movimento Empresa / Filial por Tarefas         Referentes ao período: "));
    TnContadoresSituacao contadores;
    // Number of company / establishment runs within the current task; reset with the task's
    // totals.
    int empresas = 0;
    int tarefaAnterior = 0;
    int empresaAnterior = 0;
    int estabAnterior = 0;
    // Forces the company caption on the first row of each task, even when the company matches the
    // last row of the previous task.
    bool novaTarefa = false;
    int linhas = 0;
    const int registros = dados.RecordCount();

    // Prints the task's totals (section 11), then resets both the counts and the company count for
    // the next task.
    auto imprimirTotalTarefa = [&] {
        RepObjCaption("totsim", IntToStr(contadores.Feitas));
        RepObjCaption("totnao", IntToStr(contadores.NaoFeitas));
        RepObjCaption("qtdemp", "Quantidade de Empresas: " + IntToStr(empresas));
        RepPrintSection(11);
        contadores.Zerar();
        empresas = 0;
    };

    while (!dados.Eof()) {
        if (codigo->AsInteger() != tarefaAnterior) {
            // tarefaAnterior is 0 only before the first row, so no totals are printed ahead of the
            // first header.
            if (tarefaAnterior != 0) {
                imprimirTotalTarefa();
                RepPrintSection(10);
            }
            RepPrintSection(9);
            novaTarefa = true;
        }
        tarefaAnterior = codigo->AsInteger();
        // For example, task 10 rows for 1 / 1, 1 / 1 and 1 / 2 count 2 companies, and the second
        // row's caption is blank.
        if (empresa->AsInteger() != empresaAnterior || estab->AsInteger() != estabAnterior || novaTarefa) {
            ++empresas;
            novaTarefa = false;
            RepObjCaption("Step_1.CodigoEmpresa", CodigoTarefaFormatado(empresa->AsInteger()) + " / " +
                                                      CodigoTarefaFormatado(estab->AsInteger()) + " " +
                                                      nomeEmpresa->AsString() + " - " + nomeEstab->AsString());
        } else {
            RepObjCaption("Step_1.CodigoEmpresa", "");
        }
        empresaAnterior = empresa->AsInteger();
        estabAnterior = estab->AsInteger();
        ContarSituacaoTarefa(*this, kMarcas, situacao->AsInteger() != 0, contadores);
        RepPrintSection(8);
        RepShowProgress(++linhas, registros);
        dados.Next();
    }
    // Always closes the last task; on empty data it prints a totals line with zeros.
    imprimirTotalTarefa();
}

VLUM_REGISTRAR_CLASSE(TvLumORResumTotTarefaEstab)
