#include "platform/data/Nutildb.h"

#include "platform/data/QueryResult.h"
#include "platform/data/SqlDialect.h"
#include "platform/data/SqliteStatement.h"
#include "platform/data/StatementBinding.h"

namespace Nutildb {

void TnDestruirSQL::operator()(TnClientDataSet* dataSet) const { delete dataSet; }

namespace {

TnSQLDataSet ReadResult(sqlite3* db, sqlite3_stmt* statement, int maxRows, const std::string& indexFieldNames) {
    TnSQLDataSet result = ReadQueryResult(db, statement, maxRows);
    if (!indexFieldNames.empty()) result->SetIndexFieldNames(indexFieldNames);
    result->First();
    return result;
}

}  // namespace

TnSQLDataSet ExecutarSQL(const std::string& statement, const std::vector<Variant>& values, bool /*readOnly*/,
                         bool /*unidirectional*/, int maxRows, const std::string& indexFieldNames,
                         TObject* /*owner*/, bool /*open*/) {
    sqlite3* db = TnConexao::Atual().Handle();
    const SqliteStatement prepared = PrepareStatement(db, SqlDialect::ParaSQLite(statement));
    BindValues(db, prepared.get(), values);
    return ReadResult(db, prepared.get(), maxRows, indexFieldNames);
}

TnSQLDataSet ExecutarSQLNomeado(const std::string& statement, const TnValorParametro& valueOf) {
    sqlite3* db = TnConexao::Atual().Handle();
    const SqliteStatement prepared = PrepareStatement(db, SqlDialect::ParaSQLite(statement));
    BindValuesByName(db, prepared.get(), valueOf);
    return ReadResult(db, prepared.get(), -1, "");
}

void DestruirSQL(TnSQLDataSet& dataSet) { dataSet.reset(); }

std::unique_ptr<TnClientDataSet> CloneCDS(const TnClientDataSet& source) { return source.Clone(); }

void CopyDataCDS(const TnClientDataSet& source, TnClientDataSet& destination) { destination.CopyFrom(source); }

}  // namespace Nutildb
