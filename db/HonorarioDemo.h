#pragma once

struct sqlite3;

// The monthly fees of the client companies (HONORARIOEMPRESA): every company from its first
// competence, by the share of the office's work it takes; one is readjusted in July and one,
// the association, pays no fee.
void GravarHonorariosDemo(sqlite3* db);
