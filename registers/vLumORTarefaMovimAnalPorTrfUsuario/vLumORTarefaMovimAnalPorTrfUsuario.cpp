// Task movements of a period per responsible user and task in one band: one line per movement
// with its company and establishment, marked done or not done, keeping each task's totals.

#include "frame/kpxBaseDllReg.h"
#include "registers/shared/RelatorioMovimentoTarefa.h"
#include "registers/shared/SituacaoMovimentoTarefa.h"

class TvLumORTarefaMovimAnalPorTrfUsuario : public TnRelatorioMovimentoTarefa {
public:
    using TnRelatorioMovimentoTarefa::TnRelatorioMovimentoTarefa;
    void ImprimirInterno() override;
};

void TvLumORTarefaMovimAnalPorTrfUsuario::ImprimirInterno() {
    TnClientDataSet& dados = *DataSet();
    dados.First();
    TField* codigo = dados.FieldByName("CodigoTarefa");
    TField* situacao = dados.FieldByName("SituacTarefa");
    TField* empresa = dados.FieldByName("CodigoEmpresa");
    TField* estab = dados.FieldByName("CodigoEstab");
    TField* nomeEmpresa = dados.FieldByName("NomeEmpresa");
    TField* nomeEstab = dados.FieldByName("NomeEstab");
    TField* usuario = dados.FieldByName("CodigoUsuarioResp");
    TField* nomeUsuario = dados.FieldByName("NomeUsuario");

    // Done / not done counts for the current task; they are reset only when the task code changes.
    TnContadoresSituacao contadores;
    // The previous keys start at 0, so a first row with non-zero codes is treated as a new group.
    int empresaAnterior = 0;
    int estabAnterior = 0;
    int tarefaAnterior = 0;
    int linhas = 0;
    const int registros = dados.RecordCount();

    // Only stores the counts as report parameters; printing them is left to the report's sections.
    auto guardarTotais = [&] {
        RepParam("pTotSim", IntToStr(contadores.Feitas));
        RepParam("pTotNao", IntToStr(contadores.NaoFeitas));
    };

    while (!dados.Eof()) {
        // An empty user code prints "Sem Usuário" instead of a formatted code and name.
        RepParam("pUsuario", usuario->AsString().empty()
                                 ? std::string("Sem Usuário")
                                 : CodigoTarefaFormatado(usuario->AsInteger()) + " - " + nomeUsuario->AsString());
        // Same company, establishment and task as the previous row: the heading text is blanked,
        // so it shows once per run.
        if (empresa->AsInteger() == empresaAnterior && estab->AsInteger() == estabAnterior &&
            codigo->AsInteger() == tarefaAnterior) {
            RepParam("pEmpresa", "");
        } else {
            RepParam("pEmpresa", CodigoTarefaFormatado(empresa->AsInteger()) + " " + nomeEmpresa->AsString() + " / " +
                                     CodigoTarefaFormatado(estab->AsInteger()) + " " + nomeEstab->AsString());
            if (codigo->AsInteger() != tarefaAnterior) {
                // The totals are stored before the reset, so the previous task's counts are kept;
                // on the first row this stores zeros. A company change with the same task keeps
                // counting.
                guardarTotais();
                contadores.Zerar();
            }
        }
        empresaAnterior = empresa->AsInteger();
        estabAnterior = estab->AsInteger();
        tarefaAnterior = codigo->AsInteger();
        // Only situation 1 counts as done; every other value counts as not done.
        ContarSituacaoTarefa(*this, kMarcasParametros, situacao->AsInteger() == 1, contadores);
        RepPrintSection(8);
        RepShowProgress(++linhas, registros);
        dados.Next();
    }
    // The loop stores totals only at a task change, so the last task's totals are stored here.
    guardarTotais();
}

VLUM_REGISTRAR_CLASSE(TvLumORTarefaMovimAnalPorTrfUsuario)
