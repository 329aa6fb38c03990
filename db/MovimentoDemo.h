#pragma once

struct sqlite3;

// The movements of the demo year, each table from a generator of its own seed. escala
// multiplies the number of entries of the scaled tables.

// Recorded time of every user on every working day (TEMPOUSO).
void GravarTempoUsoDemo(sqlite3* db, int escala);

// Report pages the users print (IMPRESSAORELAT).
void GravarImpressoesDemo(sqlite3* db, int escala);

// Fixed office costs per account and department for every month (CUSTOESCRITFIXO); not scaled.
void GravarCustosFixosDemo(sqlite3* db);

// Variable office costs charged to the clients (CUSTOESCRITAPONT).
void GravarCustosVariaveisDemo(sqlite3* db, int escala);
