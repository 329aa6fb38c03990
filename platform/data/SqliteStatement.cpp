#include "platform/data/SqliteStatement.h"

#include <string_view>

#include "platform/data/FuncoesSql.h"
#include "platform/data/Nutildb.h"

#include "platform/util/Classes.h"
#include "platform/util/SysUtils.h"

namespace Nutildb {

namespace {

constexpr size_t kShownStatementLength = 120;

// What a message shows of a statement: its first non-blank line, cut short when it is long.
std::string statementStart(const std::string& sql) {
    const size_t start = sql.find_first_not_of(" \t\r\n");
    if (start == std::string::npos) return "";
    const std::string line = Trim(sql.substr(start, sql.find_first_of("\r\n", start) - start));
    return Utf8Cut(line, kShownStatementLength);
}

// SQLite's message, but for a failure the stored data can cause, said in Portuguese: sum()
// stops when a total passes the largest 64-bit integer.
std::string databaseMessage(sqlite3* db) {
    const std::string message = sqlite3_errmsg(db);
    if (message == "integer overflow") return "Soma grande demais para o relatório: passa de 9223372036854775807.";
    return message;
}

}  // namespace

std::string BancoBloqueado(const std::string& path) {
    return "Banco de dados '" + path + "': bloqueado por outro programa; tente novamente.";
}

void RaiseDatabaseError(sqlite3* db, const std::string& sql) {
    RelancarFalhaFuncaoSql();
    if ((sqlite3_errcode(db) & 0xff) == SQLITE_BUSY) throw EDatabaseError(BancoBloqueado(sqlite3_db_filename(db, "main")));
    throw EDatabaseError(databaseMessage(db) + "\nComando: " + statementStart(sql));
}

SqliteStatement PrepareStatement(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &raw, &tail);
    SqliteStatement statement(raw);
    if (rc != SQLITE_OK) RaiseDatabaseError(db, sql);
    if (!statement) throw EDatabaseError("Comando SQL vazio.");
    std::string_view rest(tail, static_cast<size_t>(sql.data() + sql.size() - tail));
    if (rest.find_first_not_of(" \t\r\n;") != std::string_view::npos)
        throw EDatabaseError("O texto contém mais de um comando SQL.\nComando: " + statementStart(sql));
    return statement;
}

}  // namespace Nutildb
