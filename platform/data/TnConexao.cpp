#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

#include "platform/data/FuncoesSql.h"
#include "platform/data/Nutildb.h"
#include "platform/util/Classes.h"

namespace Nutildb {

namespace {

// Another program of the office may be writing; wait for it rather than fail at once.
constexpr int kBusyTimeoutMs = 5000;

// Top of the stack of live connections, linked through previous_.
TnConexao* current = nullptr;

// Why SQLite could not open the file, in the user's words.
std::string openFailure(sqlite3* db) {
    switch (db != nullptr ? sqlite3_system_errno(db) : 0) {
        case ENOENT: return "o arquivo não existe";
        case EISDIR: return "é um diretório";
        case EACCES:
        case EPERM: return "sem permissão para lê-lo";
        default: return "não foi possível lê-lo";
    }
}

// True when the open file is the one at path (the same device and inode, however either was
// named).
bool isFile(std::FILE* open, const std::string& path) {
    struct stat opened {}, named {};
    return fstat(fileno(open), &opened) == 0 && stat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

}  // namespace

void TnConexao::CloseDatabase::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void TnConexao::CloseFile::operator()(std::FILE* file) const { std::fclose(file); }

TnConexao::TnConexao(const std::string& path) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    db_.reset(raw);
    if (rc != SQLITE_OK)
        throw EDatabaseError("Não foi possível abrir o banco de dados '" + path + "': " + openFailure(raw) + ".");
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    RegistrarFuncoesSql(raw);
    if (const char* trace = std::getenv("VLUM_SQL_TRACE"); trace != nullptr && *trace != '\0') {
        trace_.reset(std::fopen(trace, "a"));
        if (!trace_) throw EDatabaseError(std::string("Não foi possível abrir o arquivo de rastreio de SQL '") + trace + "'.");
        if (isFile(trace_.get(), path))
            throw EDatabaseError(std::string("O arquivo de rastreio de SQL '") + trace +
                                 "' é o próprio banco de dados: nada será gravado nele.");
    }
    previous_ = current;
    current = this;
}

// Unlinks this connection wherever it stands, so that closing out of order keeps the others.
TnConexao::~TnConexao() {
    TnConexao** link = &current;
    while (*link != this) link = &(*link)->previous_;
    *link = previous_;
}

void TnConexao::Trace(sqlite3_stmt* statement) {
    if (!trace_) return;
    char* expanded = sqlite3_expanded_sql(statement);
    if (!expanded) throw EDatabaseError("Não foi possível rastrear o comando SQL.");
    const bool written = std::fprintf(trace_.get(), "%s;\n", expanded) >= 0;
    sqlite3_free(expanded);
    if (!written || std::fflush(trace_.get()) != 0) throw EDatabaseError("Não foi possível gravar o rastreio de SQL.");
}

TnConexao& TnConexao::Atual() {
    if (current == nullptr) throw Exception("Nenhum banco de dados aberto.");
    return *current;
}

}  // namespace Nutildb
