#pragma once

struct sqlite3;

// The office's tasks (TAREFA): a three-level classification tree of titles and tasks; the tasks
// of each establishment with their responsible users (TAREFAESTAB); and the year of task
// movements (MOVIMENTOTAREFA) in every situation, with one duplicated movement.
void GravarTarefasDemo(sqlite3* db);
