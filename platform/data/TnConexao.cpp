#include <sqlite3.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/data/DatabaseFiles.h"
#include "platform/data/FuncoesSql.h"
#include "platform/data/Nutildb.h"
#include "platform/util/Classes.h"

namespace Nutildb {

namespace {

// Another program of the office may be writing; wait for it rather than fail at once.
constexpr int kBusyTimeoutMs = 5000;

// Top of the stack of live connections, linked through previous_.
TnConexao* current = nullptr;

// "Não foi possível ACTION o arquivo de rastreio de SQL 'FILE': REASON."
[[noreturn]] void traceFailure(const std::string& action, const std::string& path, int error) {
    throw EDatabaseError("Não foi possível " + action + " o arquivo de rastreio de SQL '" + path + "': " +
                         std::strerror(error) + ".");
}

}  // namespace

void TnConexao::CloseDatabase::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void TnConexao::CloseFile::operator()(std::FILE* file) const { std::fclose(file); }

TnConexao::TnConexao(const std::string& path) {
    const std::string real = DatabaseRealPath(path);
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(real.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW, nullptr);
    db_.reset(raw);
    if (rc != SQLITE_OK) throw DatabaseOpenError(path, raw != nullptr ? sqlite3_system_errno(raw) : 0);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    RegistrarFuncoesSql(raw);
    if (std::string trace = TracePath(); !trace.empty()) {
        DatabaseFiles(path).CheckPath("O arquivo de rastreio de SQL '" + trace + "'", trace);
        trace_.reset(std::fopen(trace.c_str(), "a"));
        if (!trace_) traceFailure("abrir", trace, errno);
        tracePath_ = std::move(trace);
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
    const bool written = std::fprintf(trace_.get(), "%s;\n", expanded) >= 0 && std::fflush(trace_.get()) == 0;
    const int error = errno;
    sqlite3_free(expanded);
    if (!written) traceFailure("gravar", tracePath_, error);
}

std::string TnConexao::TracePath() {
    const char* trace = std::getenv("VLUM_SQL_TRACE");
    return trace ? trace : "";
}

TnConexao& TnConexao::Atual() {
    if (current == nullptr) throw Exception("Nenhum banco de dados aberto.");
    return *current;
}

}  // namespace Nutildb
