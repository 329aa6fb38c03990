#pragma once

#include <sqlite3.h>

#include <string>
#include <vector>

// The names of the tables an open database's sqlite_master lists, in the order they were
// created, appended to names; gives SQLite's result code, SQLITE_OK once every name is read.
int ReadTableNames(sqlite3* db, std::vector<std::string>& names);

// The tables db/schema.sql creates, in its order: the schema is run on an in-memory database
// and its sqlite_master read, so the list is the schema's own.
std::vector<std::string> SchemaTables();
