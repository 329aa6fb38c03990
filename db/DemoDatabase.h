#pragma once

#include <string>

struct sqlite3;

namespace DemoDatabase {

// Creates every table of db/schema.sql on an open database.
void CriarEsquema(sqlite3* db);

// Writes the deterministic demo database to path (replacing nothing: the file must not
// exist). scale multiplies the volumes of recorded time, costs and prints.
void Criar(const std::string& path, int scale = 1);

}  // namespace DemoDatabase
