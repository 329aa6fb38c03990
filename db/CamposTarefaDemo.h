#pragma once

struct sqlite3;

// The stored parameter fields (TAREFA.CAMPOTAREFA) of a few of the demo tasks, in the platform's
// object text form.
void GravarCamposTarefaDemo(sqlite3* db);
