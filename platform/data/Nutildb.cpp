#include "platform/data/Nutildb.h"

#include "platform/data/QueryResult.h"
#include "platform/data/SqlDialect.h"
#include "platform/data/SqliteStatement.h"
#include "platform/data/StatementBinding.h"

namespace Nutildb {

void TnDestruirSQL::operator()(TnClientDataSet* dataSet) const { delete dataSet; }

TnSQLDataSet ExecutarSQL(const std::string& statement, const std::vector<Variant>& values, bool /*readOnly*/,
                         bool /*unidirectional*/, int maxRows, const std::string& indexFieldNames,
                         TObject* /*owner*/, bool /*open*/) {
    TnConexao& connection = TnConexao::Atual();
    sqlite3* db = connection.Handle();
    const SqliteStatement prepared = PrepareStatement(db, SqlDialect::ParaSQLite(statement));
    BindValues(db, prepared.get(), values);
    connection.Trace(prepared.get());
    return ReadQueryResult(db, prepared.get(), maxRows, indexFieldNames);
}

TnSQLDataSet ExecutarSQLNomeado(const std::string& statement, const TnValorParametro& valueOf) {
    TnConexao& connection = TnConexao::Atual();
    sqlite3* db = connection.Handle();
    const SqliteStatement prepared = PrepareStatement(db, SqlDialect::ParaSQLite(statement));
    BindValuesByName(db, prepared.get(), valueOf);
    connection.Trace(prepared.get());
    return ReadQueryResult(db, prepared.get(), -1, "");
}

void DestruirSQL(TnSQLDataSet& dataSet) { dataSet.reset(); }

std::unique_ptr<TnClientDataSet> CloneCDS(const TnClientDataSet& source) { return source.Clone(); }

void CopyDataCDS(const TnClientDataSet& source, TnClientDataSet& destination) { destination.CopyFrom(source); }

}  // namespace Nutildb
