#pragma once

#include <sqlite3.h>

#include <memory>
#include <string>

namespace Nutildb {

struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

using SqliteStatement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// Compiles the one statement of sql. EDatabaseError with SQLite's message when it does not
// compile, and when the text holds no statement or more than one.
SqliteStatement PrepareStatement(sqlite3* db, const std::string& sql);

// EDatabaseError carrying SQLite's last message on db (a sum past the 64-bit integers said in
// Portuguese), followed by the statement's first line (cut short when it is long); BancoBloqueado naming the database's file when another program
// held it locked; or, when the statement failed in one of the connection's own SQL functions,
// the exception that function raised.
[[noreturn]] void RaiseDatabaseError(sqlite3* db, const std::string& sql);

}  // namespace Nutildb
