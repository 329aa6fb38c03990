#pragma once

#include <sqlite3.h>

#include <string>
#include <vector>

// A table and the names of its columns, in the order they were declared.
struct TableColumns {
    std::string Name;
    std::vector<std::string> Columns;
};

// The tables an open database's sqlite_master lists, in the order they were created, each with
// its columns (one statement, reading each table's columns once), appended to tables; gives
// SQLite's result code, SQLITE_OK once every one is read.
int ReadTables(sqlite3* db, std::vector<TableColumns>& tables);

// The tables db/schema.sql creates, in its order, with their columns: the schema is run on an
// in-memory database and its sqlite_master read, so the list is the schema's own.
std::vector<TableColumns> SchemaTables();
