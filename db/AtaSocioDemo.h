#pragma once

struct sqlite3;

// Partners' meeting minutes of some companies, their partners and quota values, the
// companies' logos, the office's accountants and a small chart of accounts with monthly
// debits and credits.
void GravarAtasSociosDemo(sqlite3* db);
