#pragma once

// Data access: the plug-ins read the office database through these calls only.

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/memtable/TnClientDataSet.h"
#include "platform/util/Api.h"
#include "platform/util/Variant.h"

struct sqlite3;
struct sqlite3_stmt;
class DatabaseIdentity;

namespace Nutildb {

// The open database. Opened read-only: the reports only read. While a connection object
// lives it is the one ExecutarSQL uses, unless a newer one lives too; it closes when
// destroyed, in any order. Connections are opened and used on one thread.
class VLUM_API TnConexao {
public:
    // Opens the database read-only: the file the identity looked up, exactly that one (no URI,
    // no link or directory switched meanwhile; DatabaseIdentity::OpenReadOnly). EDatabaseError
    // naming the database when it cannot be opened.
    explicit TnConexao(const DatabaseIdentity& database);
    // The same for the database that path leads to, looked up here.
    explicit TnConexao(const std::string& path);
    ~TnConexao();
    TnConexao(const TnConexao&) = delete;
    TnConexao& operator=(const TnConexao&) = delete;

    sqlite3* Handle() const { return db_.get(); }
    static TnConexao& Atual();  // Exception "Nenhum banco de dados aberto." when none

    // When the environment variable VLUM_SQL_TRACE names a file, every statement run on the
    // connection is appended to it with its bound values written in, ending in ";", so that
    // `sqlite3 -readonly DB < FILE` replays the queries of a run. The trace may not be the
    // database nor one of its journal, WAL and shared-memory files (DatabaseFiles): refused
    // before it is opened. A trace on standard error's own file ("/dev/stderr", or the file
    // descriptor 2 is open on) is standard error: written through descriptor 2 itself, sharing
    // its offset, so that `>log 2>&1` keeps both whole. EDatabaseError naming the file and the
    // system's reason when it cannot be opened or written.
    void Trace(sqlite3_stmt* statement);
    static std::string TracePath();  // VLUM_SQL_TRACE; empty when unset
    static bool TraceOnStandardError();  // whether VLUM_SQL_TRACE names standard error's file

private:
    struct CloseDatabase {
        void operator()(sqlite3* db) const;
    };
    struct CloseFile {
        void operator()(std::FILE* file) const;
    };
    std::unique_ptr<sqlite3, CloseDatabase> db_;
    std::unique_ptr<std::FILE, CloseFile> openedTrace_;  // a trace in a file of its own
    std::FILE* trace_ = nullptr;                         // openedTrace_ or stderr; none without a trace
    std::string tracePath_;
    TnConexao* previous_ = nullptr;
};

// "Banco de dados 'FILE': bloqueado por outro programa; tente novamente.": a read that found
// the database locked by a program writing it, once the wait for it is over (SQLITE_BUSY).
VLUM_API std::string BancoBloqueado(const std::string& path);

struct VLUM_API TnDestruirSQL {
    void operator()(TnClientDataSet* dataSet) const;
};

// A query result owned by its caller; released through DestruirSQL.
using TnSQLDataSet = std::unique_ptr<TnClientDataSet, TnDestruirSQL>;

// Runs a statement on the open database and returns its rows as an in-memory table.
// Named placeholders (":name", compared ignoring case) bind the values in the order of their
// first appearance, one value per distinct name. The statement passes through the SQL
// dialect layer first. Field types come from the declared column types, or from the values
// where none is declared; DATE/TIMESTAMP columns become date fields.
// maxRows >= 0 stops after that many rows; indexFieldNames, when given, is set on the result.
// readOnly, unidirectional, owner and open are accepted as the callers pass them.
VLUM_API TnSQLDataSet ExecutarSQL(const std::string& statement, const std::vector<Variant>& values = {},
                                  bool readOnly = true, bool unidirectional = false, int maxRows = -1,
                                  const std::string& indexFieldNames = "", TObject* owner = nullptr,
                                  bool open = true);

// The value of a placeholder, asked by its name without the ':' (another parameter form, such
// as "?", by its whole text); it raises to refuse a name.
using TnValorParametro = std::function<Variant(const std::string& name)>;

// As ExecutarSQL, but each placeholder is bound by its name, as SQLite finds it in the
// translated statement, to valueOf(name): a value can never land on another placeholder.
VLUM_API TnSQLDataSet ExecutarSQLNomeado(const std::string& statement, const TnValorParametro& valueOf);

// Runs the statement of a data set that ExecutarSQL returned again with new values, into the
// same object (same limit of rows and index; the cursor goes to the first row). Fields looked
// up before are gone: look them up again. A data set that did not come from ExecutarSQL raises
// Exception. The flag is accepted as the callers pass it.
VLUM_API void RefreshSQL(TnClientDataSet& dataSet, const std::vector<Variant>& values, bool open = true);

VLUM_API void DestruirSQL(TnSQLDataSet& dataSet);

// The client data set a component is: the in-memory table behind a query result. Exception
// when the component is none (or null).
VLUM_API TnClientDataSet& CDS(TObject* component);

// A new data set over the same rows as the source, with its own cursor.
VLUM_API std::unique_ptr<TnClientDataSet> CloneCDS(const TnClientDataSet& source);
// Copies the source's fields and rows into the destination.
VLUM_API void CopyDataCDS(const TnClientDataSet& source, TnClientDataSet& destination);

}  // namespace Nutildb
