#include "platform/data/Nutildb.h"

#include "platform/data/QueryResult.h"
#include "platform/data/SqlDialect.h"
#include "platform/data/SqliteStatement.h"
#include "platform/data/StatementBinding.h"

namespace Nutildb {

namespace {

// A query result that keeps what produced it, so that RefreshSQL can run it again.
class TnDataSetConsulta : public TnClientDataSet {
public:
    // Keeps the statement, row limit and index so that RefreshSQL can rerun the query into the
    // same object.
    TnDataSetConsulta(std::string statement, int maxRows, std::string indexFieldNames)
        : statement_(std::move(statement)), maxRows_(maxRows), indexFieldNames_(std::move(indexFieldNames)) {}

    void Executar(const std::vector<Variant>& values) {
        // The connection is looked up on every run, so a refresh uses whichever connection is
        // current at that moment.
        TnConexao& connection = TnConexao::Atual();
        sqlite3* db = connection.Handle();
        const SqliteStatement prepared = PrepareStatement(db, SqlDialect::ParaSQLite(statement_));
        BindValues(db, prepared.get(), values);
        connection.Trace(prepared.get());
        // ReadQueryResult closes this data set and replaces its fields and rows.
        ReadQueryResult(db, prepared.get(), maxRows_, indexFieldNames_, *this);
    }

private:
    std::string statement_;
    int maxRows_;
    std::string indexFieldNames_;
};

}  // namespace

void TnDestruirSQL::operator()(TnClientDataSet* dataSet) const { delete dataSet; }

TnSQLDataSet ExecutarSQL(const std::string& statement, const std::vector<Variant>& values, bool /*readOnly*/,
                         bool /*unidirectional*/, int maxRows, const std::string& indexFieldNames,
                         TObject* /*owner*/, bool /*open*/) {
    // The data set stays in a unique_ptr while the query runs, so a query that throws frees it.
    // Only on success is it handed to TnSQLDataSet, whose deleter deletes it.
    auto result = std::make_unique<TnDataSetConsulta>(statement, maxRows, indexFieldNames);
    result->Executar(values);
    return TnSQLDataSet(result.release());
}

TnSQLDataSet ExecutarSQLNomeado(const std::string& statement, const TnValorParametro& valueOf) {
    TnConexao& connection = TnConexao::Atual();
    sqlite3* db = connection.Handle();
    const SqliteStatement prepared = PrepareStatement(db, SqlDialect::ParaSQLite(statement));
    BindValuesByName(db, prepared.get(), valueOf);
    connection.Trace(prepared.get());
    // A plain TnClientDataSet keeps no statement, so RefreshSQL refuses it.
    TnSQLDataSet result(new TnClientDataSet());
    // -1 reads every row, and "" sets no index.
    ReadQueryResult(db, prepared.get(), -1, "", *result);
    return result;
}

void RefreshSQL(TnClientDataSet& dataSet, const std::vector<Variant>& values, bool /*open*/) {
    // Only results of ExecutarSQL pass this cast. Any other data set throws.
    auto* consulta = dynamic_cast<TnDataSetConsulta*>(&dataSet);
    if (!consulta) throw Exception("RefreshSQL: o conjunto de dados não veio de ExecutarSQL.");
    consulta->Executar(values);
}

// reset deletes the data set through TnDestruirSQL and leaves dataSet null.
void DestruirSQL(TnSQLDataSet& dataSet) { dataSet.reset(); }

TnClientDataSet& CDS(TObject* component) {
    // dynamic_cast of a null pointer gives null, so a null component throws too.
    auto* dataSet = dynamic_cast<TnClientDataSet*>(component);
    if (!dataSet) throw Exception("CDS: o componente não é um conjunto de dados em memória.");
    return *dataSet;
}

std::unique_ptr<TnClientDataSet> CloneCDS(const TnClientDataSet& source) { return source.Clone(); }

void CopyDataCDS(const TnClientDataSet& source, TnClientDataSet& destination) { destination.CopyFrom(source); }

}  // namespace Nutildb
