#pragma once

// Data access: the plug-ins read the office database through these calls only.

#include <memory>
#include <string>
#include <vector>

#include "platform/memtable/TnClientDataSet.h"
#include "platform/util/Api.h"
#include "platform/util/Variant.h"

struct sqlite3;

namespace Nutildb {

// The open database. Opened read-only: the reports only read. While a connection object
// lives it is the one ExecutarSQL uses, unless a newer one lives too; it closes when
// destroyed, in any order. Connections are opened and used on one thread.
class VLUM_API TnConexao {
public:
    explicit TnConexao(const std::string& path);  // EDatabaseError when the file cannot be opened
    ~TnConexao();
    TnConexao(const TnConexao&) = delete;
    TnConexao& operator=(const TnConexao&) = delete;

    sqlite3* Handle() const { return db_.get(); }
    static TnConexao& Atual();  // Exception "Nenhum banco de dados aberto." when none

private:
    struct CloseDatabase {
        void operator()(sqlite3* db) const;
    };
    std::unique_ptr<sqlite3, CloseDatabase> db_;
    TnConexao* previous_ = nullptr;
};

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

// Runs the statement of a data set that ExecutarSQL returned again with new values, into the
// same object (same limit of rows and index; the cursor goes to the first row). Fields looked
// up before are gone: look them up again. A data set that did not come from ExecutarSQL raises
// Exception. The flag is accepted as the callers pass it.
VLUM_API void RefreshSQL(TnClientDataSet& dataSet, const std::vector<Variant>& values, bool open = true);

VLUM_API void DestruirSQL(TnSQLDataSet& dataSet);

// A new data set over the same rows as the source, with its own cursor.
VLUM_API std::unique_ptr<TnClientDataSet> CloneCDS(const TnClientDataSet& source);
// Copies the source's fields and rows into the destination.
VLUM_API void CopyDataCDS(const TnClientDataSet& source, TnClientDataSet& destination);

}  // namespace Nutildb
