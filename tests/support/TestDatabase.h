#pragma once

#include <memory>
#include <string>

#include "platform/data/Nutildb.h"

// A throw-away database: the schema plus a fixture script from tests/fixtures, opened
// as the current connection while the object lives; the file is removed afterwards.
class TestDatabase {
public:
    explicit TestDatabase(const std::string& fixture);
    ~TestDatabase();
    const std::string& Path() const { return path_; }
    // Runs SQL on the database through a connection of its own (a test changing its fixture);
    // an SQL error raises an exception with SQLite's message.
    void Execute(const std::string& sql) const;

private:
    std::string path_;
    std::unique_ptr<Nutildb::TnConexao> connection_;
};

std::string SourcePath(const std::string& relative);
std::string ReadFile(const std::string& path);
