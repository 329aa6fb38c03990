// Statement of chosen tasks: for up to six tasks, one line per company and establishment with a
// column per task ("X" done, " " not done, "SMT" no movement, "NPT" not the company's task).
// A task moved twice for one establishment stops the statement with messages.

#include "frame/kpxBaseDllReg.h"
#include "platform/data/Nutildb.h"
#include "platform/util/Nutilinclusao.h"
#include "registers/shared/RelatorioMovimentoTarefa.h"

namespace {

// Prints one line per company and establishment, with a cell for each chosen task, while walking
// the report's dataset. The chosen tasks are read from TAREFA first, six at most, and each gets
// its column number in CONTROLE and its short name in R1 to R6. Each dataset row then looks up its
// task there by code and writes its situation into that column's cell. A line prints when company
// or establishment changes and once after the loop. Two rows in a row with the same task, company
// and establishment stop the walk with three messages.
constexpr int kMaxTarefas = 6;
// The cells cleared at each line: more than the columns the statement shows.
constexpr int kCelulasLimpas = 12;

constexpr int kSecaoLinha = 8;
constexpr int kSecaoFim = 9;

constexpr const char* kSqlTarefasInicio =
    " select CODIGOTAREFA ,DESCRTAREFARESUM ,CAST(0 as INTEGER) CONTROLE from TAREFA ";
constexpr const char* kSqlTarefasFim = " order by CODIGOTAREFA ";

// The cell name is "R1" followed by the number: celula(3) is "R13" and celula(12) is "R112".
std::string celula(int coluna) { return "R1" + IntToStr(coluna); }

}  // namespace

class TvLumORSituacaoTarefa : public TnRelatorioMovimentoTarefa {
public:
    using TnRelatorioMovimentoTarefa::TnRelatorioMovimentoTarefa;
    void ImprimirInterno() override;
};

void TvLumORSituacaoTarefa::ImprimirInterno() {
    TkpxReport& relatorio = *Report();
    relatorio.MsgLimparListaMensagem();
    relatorio.MsgConfigurar({"Mensagem"});

    const std::string selecao = RepParam("pCodigoTarefa");
    std::string sql = kSqlTarefasInicio;
    // A blank selection adds no filter, so every task in TAREFA is read, and more than six of them
    // refuse the statement.
    if (!Trim(selecao).empty())
        sql += "where " + Nutilinclusao::FilterInterval({"CODIGOTAREFA"}, selecao, {1}, false, 1);
    sql += kSqlTarefasFim;
    Nutildb::TnSQLDataSet escolhidas = Nutildb::ExecutarSQL(sql, {}, true, false, -1, "", nullptr, true);
    const int quantidade = escolhidas->RecordCount();
    // The check runs before anything is printed, so a refused selection prints nothing.
    if (quantidade > kMaxTarefas) throw Exception("Não é possível selecionar mais que 6 tarefas.");

    TField* controle = escolhidas->FieldByName("Controle");
    TField* resumo = escolhidas->FieldByName("DescrTarefaResum");
    int coluna = 0;
    // Columns follow the order by code: the first task read gets column 1 and heading R1.
    for (escolhidas->First(); !escolhidas->Eof(); escolhidas->Next()) {
        ++coluna;
        escolhidas->Edit();
        controle->SetAsInteger(coluna);
        escolhidas->Post();
        RepParam("R" + IntToStr(coluna), resumo->AsString());
    }
    // Unused headings up to R6 are blanked; with three tasks, R4 to R6 are empty.
    for (++coluna; coluna <= kMaxTarefas; ++coluna) RepParam("R" + IntToStr(coluna), "");
    // Indexing by code lets FindKey below place the cursor on a row's task, so that controle
    // yields its column.
    escolhidas->SetIndexFieldNames("CODIGOTAREFA");

    auto limparColunasTarefas = [&] {
        // Cells for the chosen tasks' columns start as NPT and the rest empty; with three tasks,
        // R11 to R13 read NPT.
        for (int k = 1; k <= kCelulasLimpas; ++k) RepParam(celula(k), k <= quantidade ? "NPT" : "");
    };

    TnClientDataSet& dados = *DataSet();
    dados.First();
    TField* tarefa = dados.FieldByName("CodigoTarefa");
    TField* resumoTarefa = dados.FieldByName("DescrTarefaResum");
    TField* empresa = dados.FieldByName("CodigoEmpresa");
    TField* nomeEmpresa = dados.FieldByName("NomeEmpresa");
    TField* situacao = dados.FieldByName("SituacTarefa");
    TField* estab = dados.FieldByName("CodigoEstab");
    TField* nomeEstab = dados.FieldByName("NomeEstab");
    // The previous values start from the first row, so that row triggers no print.
    int empresaAnterior = empresa->AsInteger();
    int estabAnterior = estab->AsInteger();
    int tarefaAnterior = tarefa->AsInteger();
    int colunaAtual = 0;
    int progresso = 0;
    const int total = dados.RecordCount();
    limparColunasTarefas();

    auto mensagem = [&](const std::string& texto) {
        RepParam("R100", texto);
        relatorio.MsgMensagem(0, RepParam("R100"));
    };

    // The duplicate check is skipped on the first row, since its previous values are its own.
    for (bool primeira = true; !dados.Eof(); primeira = false) {
        if (!primeira && tarefa->AsInteger() == tarefaAnterior && empresa->AsInteger() == empresaAnterior &&
            estab->AsInteger() == estabAnterior) {
            mensagem("Movimento duplicado no período: ( " + RepParam("pDataIni") + " a " + RepParam("pDataFim") + " )");
            mensagem("Empresa / Filial / Tarefa: " + CodigoTarefaFormatado(empresa->AsInteger()) + " - " +
                     nomeEmpresa->AsString() + " / " + CodigoTarefaFormatado(estab->AsInteger()) + " - " +
                     nomeEstab->AsString() + " / " + CodigoTarefaFormatado(tarefa->AsInteger()) + " - " +
                     resumoTarefa->AsString());
            mensagem("Relatório nao imprimirá corretamente.");
            // R100 is cleared before leaving, so the line printed after the loop has no name.
            RepParam("R100", "");
            break;
        }
        // A row without task marks the column after the last one used, on the line under way.
        if (tarefa->IsNull()) RepParam(celula(++colunaAtual), "SMT");
        const bool escolhida = !tarefa->IsNull() && escolhidas->FindKey({tarefa->Value()});
        // The line under way prints before this row's values are taken, and R100 still holds the
        // previous row's name because it is set only at the end of each row.
        if (empresa->AsInteger() != empresaAnterior || estab->AsInteger() != estabAnterior) {
            RepPrintSection(kSecaoLinha);
            limparColunasTarefas();
        }
        empresaAnterior = empresa->AsInteger();
        estabAnterior = estab->AsInteger();
        tarefaAnterior = tarefa->AsInteger();
        if (escolhida) {
            // colunaAtual keeps the last chosen column written, so a following row without task
            // marks the column after it.
            colunaAtual = controle->AsInteger();
            // A null situation gives SMT, 1 gives X, and any other value a blank.
            RepParam(celula(colunaAtual), situacao->IsNull() ? "SMT" : situacao->AsInteger() == 1 ? "X" : " ");
        }
        RepShowProgress(++progresso, total);
        RepParam("R100", CodigoTarefaFormatado(empresa->AsInteger()) + " / " + CodigoTarefaFormatado(estab->AsInteger()) +
                             " " + nomeEmpresa->AsString() + " / " + nomeEstab->AsString() + " ");
        dados.Next();
    }
    // Prints the last line; with no rows the loop is skipped and this is one line of cleared
    // cells.
    RepPrintSection(kSecaoLinha);
    Nutildb::DestruirSQL(escolhidas);
    RepPrintSection(kSecaoFim);
}

VLUM_REGISTRAR_CLASSE(TvLumORSituacaoTarefa)
