#include "db/SchemaTables.h"

#include <memory>

#include "db/ComandoSqlite.h"
#include "db/DemoDatabase.h"
#include "platform/util/Classes.h"

int ReadTables(sqlite3* db, std::vector<TableColumns>& tables) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db,
                                  "select m.name, c.name from sqlite_master m join pragma_table_info(m.name) c "
                                  "where m.type = 'table' order by m.rowid, c.cid",
                                  -1, &raw, nullptr);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(raw, &sqlite3_finalize);
    if (code != SQLITE_OK) return code;
    const auto text = [&](int column) { return reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column)); };
    while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) {
        // Rows arrive grouped by table because of the order by m.rowid, so a new entry starts only
        // when the name differs from the last entry. A first table whose name matches the last
        // entry already in the caller's vector extends that entry.
        if (tables.empty() || tables.back().Name != text(0)) tables.push_back({text(0), {}});
        tables.back().Columns.emplace_back(text(1));
    }
    // SQLITE_DONE means every row was read and is turned into SQLITE_OK; any other step code is
    // returned as it stands.
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

std::vector<TableColumns> SchemaTables() {
    const ConexaoSqlite conexao = AbrirConexaoSqlite(":memory:");
    DemoDatabase::CriarEsquema(conexao.get());
    std::vector<TableColumns> tables;
    if (ReadTables(conexao.get(), tables) != SQLITE_OK) throw EDatabaseError(sqlite3_errmsg(conexao.get()));
    return tables;
}
