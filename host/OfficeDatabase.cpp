#include "host/OfficeDatabase.h"

#include <sqlite3.h>

#include <memory>
#include <set>

#include "platform/util/Classes.h"
#include "platform/util/SysUtils.h"

namespace {

// Reads the table names sqlite_master lists into names, in upper case; gives SQLite's result.
int readTableNames(sqlite3* db, std::set<std::string>& names) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db, "select name from sqlite_master where type = 'table'", -1, &raw, nullptr);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(raw, &sqlite3_finalize);
    if (code != SQLITE_OK) return code;
    while ((code = sqlite3_step(statement.get())) == SQLITE_ROW)
        names.insert(UpperCase(reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0))));
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

}  // namespace

void CheckOfficeDatabase(const Nutildb::TnConexao& connection, const std::string& path,
                         const std::vector<std::string>& tables) {
    const std::string file = "Banco de dados '" + path + "': ";
    std::set<std::string> names;
    const int code = readTableNames(connection.Handle(), names) & 0xff;
    if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) throw EDatabaseError(file + "não é um banco de dados SQLite.");
    if (code != SQLITE_OK) throw EDatabaseError(file + "não foi possível lê-lo.");
    for (const std::string& table : tables)
        if (names.count(UpperCase(table)) == 0) throw EDatabaseError(file + "falta a tabela " + table + ".");
}
