#pragma once

#include <string>

struct sqlite3;

namespace DemoDatabase {

// Creates every table of db/schema.sql on an open database.
void CriarEsquema(sqlite3* db);

// Writes the deterministic demo database into an open database that is new and empty,
// committing once at the end. scale (from 1) multiplies the volumes of recorded time, costs
// and prints.
void Gravar(sqlite3* db, int scale);

}  // namespace DemoDatabase
