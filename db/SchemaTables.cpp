#include "db/SchemaTables.h"

#include <memory>

#include "db/ComandoSqlite.h"
#include "db/DemoDatabase.h"
#include "platform/util/Classes.h"

int ReadTableNames(sqlite3* db, std::vector<std::string>& names) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db, "select name from sqlite_master where type = 'table' order by rowid", -1, &raw,
                                  nullptr);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(raw, &sqlite3_finalize);
    if (code != SQLITE_OK) return code;
    while ((code = sqlite3_step(statement.get())) == SQLITE_ROW)
        names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0)));
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

std::vector<std::string> SchemaTables() {
    const ConexaoSqlite conexao = AbrirConexaoSqlite(":memory:");
    DemoDatabase::CriarEsquema(conexao.get());
    std::vector<std::string> tables;
    if (ReadTableNames(conexao.get(), tables) != SQLITE_OK) throw EDatabaseError(sqlite3_errmsg(conexao.get()));
    return tables;
}
