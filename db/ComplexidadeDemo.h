#pragma once

struct sqlite3;

// Complexity of each client company's work per office department (COMPLEXIDADEEMPRESADPTO).
void GravarComplexidadesDemo(sqlite3* db);
