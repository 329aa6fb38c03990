#pragma once

struct sqlite3;

// Lucas's training at the office before he is hired (TEMPOUSO): from 17 February he records his
// days under the office's own time (company 0), while his first cost per hour dates from 10 March.
// February thus holds a user with office time only and without a cost per hour up to the month's
// end. escala repeats the entries.
void GravarTreinamentoDemo(sqlite3* db, int escala);
