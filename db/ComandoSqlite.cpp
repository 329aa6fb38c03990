/*
 * Wraps SQLite opening, one-shot execution and prepared statements so that every failing result
 * code becomes an EDatabaseError with SQLite's message. A ComandoSqlite is prepared once. For each
 * row the caller binds parameters through the chained Vincular overloads, then calls Executar,
 * which steps the statement and resets it so the same statement serves the next row.
 */
#include "db/ComandoSqlite.h"

#include "platform/util/Classes.h"

ConexaoSqlite AbrirConexaoSqlite(const std::string& path) {
    sqlite3* db = nullptr;
    const int resultado = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // The handle is wrapped before the check because sqlite3_open_v2 can return a handle even when
    // it fails; the wrapper closes that handle as the exception leaves.
    ConexaoSqlite conexao(db);
    if (resultado != SQLITE_OK) {
        throw EDatabaseError(db ? sqlite3_errmsg(db) : sqlite3_errstr(resultado));
    }
    return conexao;
}

void ExecutarSqlite(sqlite3* db, const char* sql) {
    char* erro = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &erro) != SQLITE_OK) {
        // sqlite3_exec allocates the message with SQLite's allocator, so it is owned here and
        // freed with sqlite3_free when the scope ends, including when the throw leaves.
        const std::unique_ptr<char, decltype(&sqlite3_free)> mensagem(erro, &sqlite3_free);
        throw EDatabaseError(mensagem ? mensagem.get() : sqlite3_errmsg(db));
    }
}

ComandoSqlite::ComandoSqlite(sqlite3* db, const char* sql) : db_(db) {
    sqlite3_stmt* stmt = nullptr;
    // SQLITE_PREPARE_PERSISTENT tells SQLite the statement will be reused many times; stmt_ adopts
    // the pointer only after preparation has succeeded.
    Verificar(sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr));
    stmt_.reset(stmt);
}

ComandoSqlite& ComandoSqlite::Vincular(int indice, int valor) {
    Verificar(sqlite3_bind_int(stmt_.get(), indice, valor));
    return *this;
}

ComandoSqlite& ComandoSqlite::Vincular(int indice, double valor) {
    Verificar(sqlite3_bind_double(stmt_.get(), indice, valor));
    return *this;
}

ComandoSqlite& ComandoSqlite::Vincular(int indice, std::string_view texto) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the view may point at a temporary string
    // that is gone before Executar.
    Verificar(sqlite3_bind_text(stmt_.get(), indice, texto.data(), static_cast<int>(texto.size()), SQLITE_TRANSIENT));
    return *this;
}

ComandoSqlite& ComandoSqlite::Vincular(int indice, std::optional<int> valor) {
    return valor ? Vincular(indice, *valor) : VincularNulo(indice);
}

ComandoSqlite& ComandoSqlite::Vincular(int indice, std::optional<double> valor) {
    return valor ? Vincular(indice, *valor) : VincularNulo(indice);
}

ComandoSqlite& ComandoSqlite::VincularNulo(int indice) {
    Verificar(sqlite3_bind_null(stmt_.get(), indice));
    return *this;
}

void ComandoSqlite::Executar() {
    if (sqlite3_step(stmt_.get()) != SQLITE_DONE) {
        // The message is read before sqlite3_reset, which can change the connection's error state;
        // resetting even on failure keeps the statement usable.
        const std::string mensagem = sqlite3_errmsg(db_);
        sqlite3_reset(stmt_.get());
        throw EDatabaseError(mensagem);
    }
    sqlite3_reset(stmt_.get());
}

void ComandoSqlite::Verificar(int resultado) const {
    if (resultado != SQLITE_OK) {
        throw EDatabaseError(sqlite3_errmsg(db_));
    }
}
