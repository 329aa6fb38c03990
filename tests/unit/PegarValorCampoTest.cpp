#include <gtest/gtest.h>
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

const char* const kSchema = R"(
CREATE TABLE CFGEMPRESAORG (CODIGOEMPRESA INTEGER, MARGEMLUCRO NUMERIC(15,4));
INSERT INTO CFGEMPRESAORG VALUES (1, 12.5), (2, NULL), (3, 7);
CREATE TABLE EMPRESA (CODIGOEMPRESA INTEGER, NOMEEMPRESA VARCHAR(40));
INSERT INTO EMPRESA VALUES (1, 'Alfa'), (2, 'Beta'), (3, 'Gama');
)";

struct CloseTestDatabase {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};

class PegarValorCampoTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        path_ = (std::filesystem::temp_directory_path() / ("pegarvalorcampo_" + std::to_string(getpid()) + ".db"))
                    .string();
        std::filesystem::remove(path_);
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        std::unique_ptr<sqlite3, CloseTestDatabase> db(raw);
        ASSERT_EQ(rc, SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db.get(), kSchema, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db.get());
    }
    static void TearDownTestSuite() { std::filesystem::remove(path_); }

    static std::string path_;
    Nutildb::TnConexao conexao_{path_};
};

std::string PegarValorCampoTest::path_;

TEST_F(PegarValorCampoTest, GivesTheFirstRowsValueOrNull) {
    struct Case {
        const char* from;
        const char* field;
        const char* where;
        Variant expected;
    };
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
        EXPECT_EQ(value.IsNull(), c.expected.IsNull());
        if (!c.expected.IsNull()) EXPECT_EQ(value.AsString(), c.expected.AsString());
    }
}

TEST_F(PegarValorCampoTest, DatabaseErrorsPassThrough) {
    EXPECT_THROW(nDMSQLDataSet::PegarValorCampo("NAOEXISTE", "X", ""), EDatabaseError);
    EXPECT_THROW(nDMSQLDataSet::PegarValorCampo("EMPRESA", "NOMEEMPRESA", "CODIGOEMPRESA ="), EDatabaseError);
}

}  // namespace
