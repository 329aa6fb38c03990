#pragma once

struct sqlite3;

// Bookkeeping entries the accounting modules produced in the demo year (LANCAMENTOMODULO):
// typed and imported entries of the users in the modules of their departments, and automatic
// entries of the administrator (user 0) and of the users, with their modules of origin.
void GravarLancamentosDemo(sqlite3* db);
