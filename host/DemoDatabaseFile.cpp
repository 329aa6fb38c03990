#include "host/DemoDatabaseFile.h"

#include <sys/stat.h>

#include <cerrno>

#include "db/ComandoSqlite.h"
#include "db/DemoDatabase.h"
#include "host/FileCommit.h"
#include "host/FileFailure.h"
#include "host/OutputDirectory.h"
#include "host/TemporaryFile.h"
#include "platform/util/Classes.h"
#include "platform/util/PathFailure.h"

namespace {

// Why SQLite failed to write: the system's reason where it has one, a full disk (which SQLite
// finds from a short write, with no error number), otherwise SQLite's own message.
std::string failure(sqlite3* db, const Exception& error) {
    if (const int number = sqlite3_system_errno(db); number != 0) return SystemReason(number);
    if (sqlite3_errcode(db) == SQLITE_FULL) return SystemReason(ENOSPC);
    return error.Message();
}

// Exception when the name is taken (by anything, a link that leads nowhere too) or cannot be.
void checkFree(const std::string& path) {
    struct stat existing {};
    if (lstat(path.c_str(), &existing) == 0) throw Exception("Arquivo já existe: " + path);
    if (errno == ENOENT) return;  // a directory that does not exist is named when the file is created
    throw FileFailure("gravar", path, errno);
}

}  // namespace

void WriteDemoDatabase(const std::string& path, int scale) {
    checkFree(path);
    TemporaryFile file(OutputDirectory::Of(DirectoryOf(path), path), path);
    {
        const ConexaoSqlite db = AbrirConexaoSqlite(file.Name());
        try {
            DemoDatabase::Gravar(db.get(), scale);
        } catch (const EDatabaseError& error) {
            throw Exception("Não foi possível gravar " + path + ": " + failure(db.get(), error));
        }
    }
    file.Close(NewFileMode());  // SQLite wrote without syncing: the file reaches the disk here
    const DatabaseFiles none;
    FileCommit commit(none);
    commit.Install(file, NameOf(path));
    commit.Run();
}
