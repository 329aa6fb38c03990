#pragma once

// A throw-away SQLite file written from an SQL script (optionally after the whole schema),
// removed when the object goes. Tests open it read-only through TnConexao, as the reports do.

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>

#include "db/DemoDatabase.h"
#include "platform/util/Classes.h"
#include "tests/support/ScratchPath.h"

class ScriptDatabase {
public:
    ScriptDatabase(const std::string& name, const char* script, bool withSchema = false)
        : path_(ScratchPath(name + ".db")) {
        std::filesystem::remove(path_);
        sqlite3* raw = nullptr;
        const int opened = sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close);
        if (opened != SQLITE_OK) throw Exception("não foi possível criar " + path_);
        if (withSchema) DemoDatabase::CriarEsquema(db.get());
        if (sqlite3_exec(db.get(), script, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw Exception(std::string("script de teste: ") + sqlite3_errmsg(db.get()));
    }
    ~ScriptDatabase() { std::filesystem::remove(path_); }
    ScriptDatabase(const ScriptDatabase&) = delete;
    ScriptDatabase& operator=(const ScriptDatabase&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};
