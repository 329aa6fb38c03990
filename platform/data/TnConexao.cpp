#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/data/DatabaseIdentity.h"
#include "platform/data/FuncoesSql.h"
#include "platform/data/Nutildb.h"
#include "platform/util/Classes.h"
#include "platform/util/PathFailure.h"

namespace Nutildb {

namespace {

// Another program of the office may be writing; wait for it rather than fail at once.
constexpr int kBusyTimeoutMs = 5000;

// Top of the stack of live connections, linked through previous_.
TnConexao* current = nullptr;

// "Não foi possível ACTION o arquivo de rastreio de SQL 'FILE': REASON."
[[noreturn]] void traceFailure(const std::string& action, const std::string& path, int error) {
    throw EDatabaseError("Não foi possível " + action + " o arquivo de rastreio de SQL '" + path + "': " +
                         SystemReason(error) + ".");
}

}  // namespace

void TnConexao::CloseDatabase::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void TnConexao::CloseFile::operator()(std::FILE* file) const { std::fclose(file); }

TnConexao::TnConexao(const std::string& path) : TnConexao(DatabaseIdentity(path)) {}

TnConexao::TnConexao(const DatabaseIdentity& database) : db_(database.OpenReadOnly()) {
    sqlite3_busy_timeout(db_.get(), kBusyTimeoutMs);
    RegistrarFuncoesSql(db_.get());
    if (std::string trace = TracePath(); !trace.empty()) {
        database.Files().CheckPath("O arquivo de rastreio de SQL '" + trace + "'", trace);
        if (TraceOnStandardError()) {
            trace_ = stderr;
        } else {
            openedTrace_.reset(std::fopen(trace.c_str(), "a"));
            if (!openedTrace_) traceFailure("abrir", trace, errno);
            trace_ = openedTrace_.get();
        }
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
    const bool written = std::fprintf(trace_, "%s;\n", expanded) >= 0 && std::fflush(trace_) == 0;
    const int error = errno;
    sqlite3_free(expanded);
    if (!written) traceFailure("gravar", tracePath_, error);
}

std::string TnConexao::TracePath() {
    const char* trace = std::getenv("VLUM_SQL_TRACE");
    return trace ? trace : "";
}

bool TnConexao::TraceOnStandardError() {
    struct stat trace {}, error {};
    return stat(TracePath().c_str(), &trace) == 0 && fstat(STDERR_FILENO, &error) == 0 && trace.st_dev == error.st_dev &&
           trace.st_ino == error.st_ino;
}

TnConexao& TnConexao::Atual() {
    if (current == nullptr) throw Exception("Nenhum banco de dados aberto.");
    return *current;
}

}  // namespace Nutildb
