#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <sqlite3.h>

// Thin RAII layer over the SQLite C API for writing the demo database. Every failure becomes
// an EDatabaseError carrying the database's own message.

struct FecharConexaoSqlite {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using ConexaoSqlite = std::unique_ptr<sqlite3, FecharConexaoSqlite>;

// Opens (creating when missing) the database file for writing.
ConexaoSqlite AbrirConexaoSqlite(const std::string& path);

// Runs one or more statements that return no rows.
void ExecutarSqlite(sqlite3* db, const char* sql);

// A prepared statement that is bound, run and reset once per row it writes.
class ComandoSqlite {
public:
    ComandoSqlite(sqlite3* db, const char* sql);

    // Parameters are numbered from 1; an empty optional binds null.
    ComandoSqlite& Vincular(int indice, int valor);
    ComandoSqlite& Vincular(int indice, double valor);
    ComandoSqlite& Vincular(int indice, std::string_view texto);
    ComandoSqlite& Vincular(int indice, std::optional<int> valor);
    ComandoSqlite& Vincular(int indice, std::optional<double> valor);

    // Runs the statement, which must return no rows, and resets it for the next row.
    void Executar();

private:
    struct Finalizar {
        void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
    };

    ComandoSqlite& VincularNulo(int indice);
    void Verificar(int resultado) const;

    sqlite3* db_;
    std::unique_ptr<sqlite3_stmt, Finalizar> stmt_;
};
