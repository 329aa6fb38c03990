/*
 * Checks nDMSQLDataSet::PegarValorCampo against a small SQLite file built once for the suite from
 * kSchema. Each case passes a FROM clause, a field expression and a WHERE text, and expects the
 * value from the first row or a null Variant. The file is made in SetUpTestSuite before any test
 * object exists, because each test object opens a TnConexao on it as it is constructed. Database
 * errors must reach the caller as EDatabaseError.
 */
#include <gtest/gtest.h>

#include "ScriptDatabase.h"
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/Nutildb.h"
#include "platform/data/nDMSQLDataSet.h"
#include "platform/util/Classes.h"

namespace {

// Company 2 has a NULL margin and company 9 does not exist, so the cases can tell a null column
// from a missing row.
const char* const kSchema = R"(
CREATE TABLE CFGEMPRESAORG (CODIGOEMPRESA INTEGER, MARGEMLUCRO NUMERIC(15,4));
INSERT INTO CFGEMPRESAORG VALUES (1, 12.5), (2, NULL), (3, 7);
CREATE TABLE EMPRESA (CODIGOEMPRESA INTEGER, NOMEEMPRESA VARCHAR(40));
INSERT INTO EMPRESA VALUES (1, 'Alfa'), (2, 'Beta'), (3, 'Gama');
)";

class PegarValorCampoTest : public ::testing::Test {
protected:
    // gtest runs this before it constructs the first test object, so database_ is set by the time
    // conexao_ reads its path.
    static void SetUpTestSuite() { database_ = std::make_unique<ScriptDatabase>("pegarvalorcampo", kSchema); }
    static void TearDownTestSuite() { database_.reset(); }

    static inline std::unique_ptr<ScriptDatabase> database_;
    // Opened anew for each test and closed when that test ends.
    Nutildb::TnConexao conexao_{database_->Path()};
};


TEST_F(PegarValorCampoTest, GivesTheFirstRowsValueOrNull) {
    struct Case {
        const char* from;
        const char* field;
        const char* where;
        Variant expected;
    };
    // Field and column names may differ in case from the schema. An empty WHERE applies no filter.
    // The FROM text may carry an alias and a JOIN. Aggregates such as count(*) are read like any
    // column.
    const std::vector<Case> cases = {
        {"CFGEMPRESAORG", "MargemLucro", "CodigoEmpresa = 1", Variant(12.5)},
        {"CFGEMPRESAORG", "MARGEMLUCRO", "CODIGOEMPRESA = 2", Variant()},
        {"CFGEMPRESAORG", "MargemLucro", "CodigoEmpresa = 9", Variant()},
        {"Empresa e", "count(*)", "", Variant(3)},
        {"Empresa e JOIN CFGEMPRESAORG C ON C.CODIGOEMPRESA = E.CODIGOEMPRESA", "count(*)", "C.MARGEMLUCRO > 10",
         Variant(1)},
        {"EMPRESA", "NOMEEMPRESA", "", Variant("Alfa")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " / " + c.field + " / " + c.where);
        const Variant value = nDMSQLDataSet::PegarValorCampo(c.from, c.field, c.where);
        // Nullness is compared first; the values are then compared as strings, so a numeric 12.5
        // and a double 12.5 compare equal.
        EXPECT_EQ(value.IsNull(), c.expected.IsNull());
        if (!c.expected.IsNull()) {
            EXPECT_EQ(value.AsString(), c.expected.AsString());
        }
    }
}

TEST_F(PegarValorCampoTest, DatabaseErrorsPassThrough) {
    // An unknown table and a WHERE cut short are both errors from the database and must not be
    // turned into null.
    EXPECT_THROW(nDMSQLDataSet::PegarValorCampo("NAOEXISTE", "X", ""), EDatabaseError);
    EXPECT_THROW(nDMSQLDataSet::PegarValorCampo("EMPRESA", "NOMEEMPRESA", "CODIGOEMPRESA ="), EDatabaseError);
}

}  // namespace
