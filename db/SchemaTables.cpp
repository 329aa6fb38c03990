#include "db/SchemaTables.h"

#include "db/ComandoSqlite.h"
#include "db/DemoDatabase.h"
#include "platform/util/Classes.h"

std::vector<std::string> SchemaTables() {
    const ConexaoSqlite conexao = AbrirConexaoSqlite(":memory:");
    DemoDatabase::CriarEsquema(conexao.get());
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(conexao.get(), "select name from sqlite_master where type = 'table' order by rowid", -1, &raw,
                           nullptr) != SQLITE_OK)
        throw EDatabaseError(sqlite3_errmsg(conexao.get()));
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(raw, &sqlite3_finalize);
    std::vector<std::string> tables;
    int step;
    while ((step = sqlite3_step(statement.get())) == SQLITE_ROW)
        tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0)));
    if (step != SQLITE_DONE) throw EDatabaseError(sqlite3_errmsg(conexao.get()));
    return tables;
}
