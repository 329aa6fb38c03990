#include "host/DemoDatabaseFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "db/ComandoSqlite.h"
#include "db/DemoDatabase.h"
#include "host/TemporaryFile.h"
#include "platform/util/Classes.h"

namespace {

// Why SQLite failed to write: the system's reason where it has one, a full disk (which SQLite
// finds from a short write, with no error number), otherwise SQLite's own message.
std::string failure(sqlite3* db, const Exception& error) {
    if (const int number = sqlite3_system_errno(db); number != 0) return std::strerror(number);
    if (sqlite3_errcode(db) == SQLITE_FULL) return std::strerror(ENOSPC);
    return error.Message();
}

}  // namespace

void WriteDemoDatabase(const std::string& path, int scale) {
    if (std::filesystem::exists(path)) throw Exception("Arquivo já existe: " + path);
    TemporaryFile file(path, path);
    {
        const ConexaoSqlite db = AbrirConexaoSqlite(file.Name());
        try {
            DemoDatabase::Gravar(db.get(), scale);
        } catch (const EDatabaseError& error) {
            throw Exception("Não foi possível gravar " + path + ": " + failure(db.get(), error));
        }
    }
    file.Close(NewFileMode());  // SQLite wrote without syncing: the file reaches the disk here
    file.Install();
    file.SyncDirectory();
}
