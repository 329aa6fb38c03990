#pragma once

struct sqlite3;

// The office's material stock (materials, suppliers, incoming invoices, requisitions) and its
// contacts with their telephones and history.
void GravarEstoqueContatosDemo(sqlite3* db);
