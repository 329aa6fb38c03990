/*
 * Stores fixed parameter-field text on three demo tasks by updating TAREFA.CAMPOTAREFA through one
 * prepared statement that is rebound and run for each entry of a constant table.
 */
#include "db/CamposTarefaDemo.h"

#include <array>
#include <utility>

#include "db/ComandoSqlite.h"

namespace {

// Task code and its parameter fields.
constexpr std::array<std::pair<int, const char*>, 3> kCamposTarefa{{
    {3,
     "object TkqdPowerParam\n"
     "  item Name = 'pEnviarGuia' Caption = 'Enviar a guia ao cliente' Kind = Integer Dictionary = 'DICSIMNAO' end\n"
     "  item Name = 'pFormaEnvio' Caption = 'Forma de envio' Kind = Integer ValueList = 'E-mail=1;Portal=2;Malote=3' end\n"
     "end"},
    {13,
     "object TkqdPowerParam\n"
     "  item Name = 'pFechamento' Caption = 'Dia do fechamento da folha' Kind = Integer end\n"
     "  item Name = 'pAdiantamento' Caption = 'Folha de adiantamento' Kind = Integer Dictionary = 'DICSIMNAO' end\n"
     "end"},
    {26,
     "object TkqdPowerParam\n"
     "  item Name = 'pLivro' Caption = 'Livro do cliente ''Diário''' ValueList = 'Digital=1;Papel=2' end\n"
     "end"},
}};

}  // namespace

void GravarCamposTarefaDemo(sqlite3* db) {
    // The update matches on CODIGOTAREFA only, so a code with no task row changes nothing and
    // raises no error; the tasks must already be written when this runs.
    ComandoSqlite comando(db, "UPDATE TAREFA SET CAMPOTAREFA = ? WHERE CODIGOTAREFA = ?");
    // Parameter 1 takes the field text and 2 the task code, as the placeholders are ordered;
    // Executar resets the statement so the next pair can be bound.
    for (const auto& [tarefa, campos] : kCamposTarefa) comando.Vincular(1, campos).Vincular(2, tarefa).Executar();
}
