/*
 * Holds one in-memory SQLite connection for the process, opened on first use. A helper reads one
 * integer from the first row of a query on it.
 */
#include "fuzz/checks/SqliteMemory.h"

namespace VlumFuzz {

sqlite3* MemoryDatabase() {
    static sqlite3* database = [] {
        sqlite3* db = nullptr;
        sqlite3_open(":memory:", &db);
        return db;
    }();
    return database;
}

bool QueryInteger(const std::string& sql, long long& value) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(MemoryDatabase(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) return false;
    // The result is also false when the query gives no row or its first column is not an integer,
    // such as NULL or text.
    const bool read = sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_type(statement, 0) == SQLITE_INTEGER;
    if (read) value = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return read;
}

}  // namespace VlumFuzz
