/*
 * Builds throw-away SQLite databases for tests in scratch files. The schema and a fixture script
 * are written first, and only then is the file opened as the current connection. It also reads
 * files relative to the source tree.
 */
#include "TestDatabase.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "db/DemoDatabase.h"
#include "tests/support/ScratchPath.h"

std::string SourcePath(const std::string& relative) { return std::string(VLUM_SOURCE_DIR) + "/" + relative; }

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Exception("arquivo não encontrado: " + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TestDatabase::TestDatabase(const std::string& fixture) {
    path_ = ScratchPath("test.db");
    sqlite3* db = nullptr;
    if (sqlite3_open(path_.c_str(), &db) != SQLITE_OK) throw Exception("não foi possível criar " + path_);
    // owner closes the handle on every way out, including the throws below.
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> owner(db, sqlite3_close);
    DemoDatabase::CriarEsquema(db);
    std::string script = ReadFile(SourcePath("tests/fixtures/" + fixture));
    char* error = nullptr;
    if (sqlite3_exec(db, script.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        // SQLite may leave error null; the message is then empty.
        std::string message = error ? error : "";
        sqlite3_free(error);
        throw Exception("fixture " + fixture + ": " + message);
    }
    // The setup handle is closed before the current connection opens the same file.
    owner.reset();
    connection_ = std::make_unique<Nutildb::TnConexao>(path_);
}

void TestDatabase::Execute(const std::string& sql) const {
    sqlite3* db = nullptr;
    if (sqlite3_open(path_.c_str(), &db) != SQLITE_OK) throw Exception("não foi possível abrir " + path_);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> owner(db, sqlite3_close);
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) throw Exception(sqlite3_errmsg(db));
}

TestDatabase::~TestDatabase() {
    // The connection is released first, so the file is no longer held open when it is removed.
    connection_.reset();
    std::filesystem::remove(path_);
}
