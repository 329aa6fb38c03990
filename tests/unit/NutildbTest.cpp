#include <gtest/gtest.h>

#include "ScriptDatabase.h"
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/Nutildb.h"
#include "platform/util/Classes.h"

using Nutildb::ExecutarSQL;
using Nutildb::TnConexao;

namespace {

const char* const kSchema = R"(
CREATE TABLE EMPRESA (CODIGOEMPRESA INTEGER, NOMEEMPRESA VARCHAR(40), MARGEM NUMERIC(15,2), FUNDACAO DATE,
                      ALTERACAO TIMESTAMP, OBS TEXT, LOGO BLOB, ATIVA BOOLEAN, FATURAMENTO BIGINT);
INSERT INTO EMPRESA VALUES (1, 'Alfa', 12.5, '2020-01-15', '2024-03-05 10:30:00', 'nota', x'0102', 1, 5000000000);
INSERT INTO EMPRESA VALUES (2, 'Beta', NULL, NULL, NULL, NULL, NULL, 0, NULL);
CREATE TABLE USUARIO (CODIGOUSUARIO INTEGER, NOMEUSUARIO VARCHAR(30));
INSERT INTO USUARIO VALUES (1, 'ana'), (2, 'bot#q');
CREATE TABLE TEMPOUSO (CODIGOUSUARIO INTEGER, CODIGOEMPRESA INTEGER, DATAUSO DATE, TEMPOUSO INTEGER);
INSERT INTO TEMPOUSO VALUES (1, 0, '2024-01-10', 100), (1, 2, '2024-01-31', 200), (2, 0, '2024-02-01', 300),
                            (1, 0, '2024-02-15', 50);
CREATE TABLE TEXTO (NOME VARCHAR(40), OBS TEXT, LOGO BLOB);
INSERT INTO TEXTO VALUES (cast(x'6F766572C09B6C6F6E67' as text), cast(x'626164FFFE757466' as text), x'626164FFFE757466');
CREATE TABLE DATARUIM (DATA DATE);
INSERT INTO DATARUIM VALUES ('31/01/2024');
CREATE TABLE NUMERORUIM (ID INTEGER, VALOR NUMERIC(15,2), QUANTIDADE INTEGER);
INSERT INTO NUMERORUIM VALUES (1, 'abc', 1), (2, ' 1,5 ', '1,5'), (3, '', ''), (4, x'0102', 2);
)";

template <class E, class F>
std::string MessageOf(F action) {
    try {
        action();
    } catch (const E& e) {
        return e.Message();
    }
    ADD_FAILURE() << "no exception";
    return {};
}

// One small database for the suite, written here and read through TnConexao by every test.
class NutildbTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { database_ = std::make_unique<ScriptDatabase>("nutildb_test", kSchema); }
    static void TearDownTestSuite() { database_.reset(); }

    static inline std::unique_ptr<ScriptDatabase> database_;
    TnConexao conexao_{database_->Path()};
};


TEST_F(NutildbTest, BindsOneValuePerDistinctPlaceholderInOrderOfFirstAppearance) {
    auto ds = ExecutarSQL("select :pB B, :pA A, :PB B2, ':pC' TEXTO", {7, "x"});
    EXPECT_EQ(ds->FieldByName("B")->AsInteger(), 7);
    EXPECT_EQ(ds->FieldByName("A")->AsString(), "x");
    EXPECT_EQ(ds->FieldByName("B2")->AsInteger(), 7);
    EXPECT_EQ(ds->FieldByName("TEXTO")->AsString(), ":pC");
}

TEST_F(NutildbTest, BindsByNameAskingEachNameSQLiteSeesOnce) {
    std::vector<std::string> asked;
    auto ds = Nutildb::ExecutarSQLNomeado("select :pB B, /* :pX */ :pA A, -- :pY\n :PB B2, ':pC' TEXTO",
                                          [&asked](const std::string& name) {
                                              asked.push_back(name);
                                              return name == "pA" ? Variant("x") : Variant(int64_t{7});
                                          });
    EXPECT_EQ(asked, (std::vector<std::string>{"pB", "pA"}));
    EXPECT_EQ(ds->FieldByName("B")->AsInteger(), 7);
    EXPECT_EQ(ds->FieldByName("A")->AsString(), "x");
    EXPECT_EQ(ds->FieldByName("B2")->AsInteger(), 7);
    EXPECT_EQ(ds->FieldByName("TEXTO")->AsString(), ":pC");
    EXPECT_EQ(MessageOf<Exception>([] {
                  Nutildb::ExecutarSQLNomeado("select :pA, ?", [](const std::string& name) -> Variant {
                      if (name != "pA") throw Exception("sem valor para " + name);
                      return Variant(int64_t{1});
                  });
              }),
              "sem valor para ?2");
}

TEST_F(NutildbTest, BindsEveryKindOfValue) {
    auto ds = ExecutarSQL("select :i I, :f F, :d D, :s S, :b B, :n N",
                          {int64_t{5000000000}, 2.5, Variant::FromDate(EncodeDate(2024, 1, 31)), "Sé", true, Variant()});
    EXPECT_EQ(ds->FieldByName("I")->AsLargeInt(), 5000000000);
    EXPECT_DOUBLE_EQ(ds->FieldByName("F")->AsFloat(), 2.5);
    EXPECT_EQ(ds->FieldByName("D")->AsString(), "2024-01-31");
    EXPECT_EQ(ds->FieldByName("S")->AsString(), "Sé");
    EXPECT_EQ(ds->FieldByName("B")->AsInteger(), 1);
    EXPECT_TRUE(ds->FieldByName("N")->IsNull());
}

TEST_F(NutildbTest, DateParametersBoundADateColumn) {
    const TDateTime endOfJanuary = EncodeDate(2024, 1, 31) + EncodeTime(23, 59, 59, 999);
    auto ds = ExecutarSQL("select DATAUSO from TEMPOUSO where DATAUSO between :pDataIni and :pDataFim order by DATAUSO",
                          {Variant::FromDate(EncodeDate(2024, 1, 10)), Variant::FromDate(endOfJanuary)});
    ASSERT_EQ(ds->RecordCount(), 2);
    EXPECT_EQ(ds->FieldByName("DATAUSO")->AsDateTime(), EncodeDate(2024, 1, 10));
    ds->Next();
    EXPECT_EQ(ds->FieldByName("DATAUSO")->AsDateTime(), EncodeDate(2024, 1, 31));
}

TEST_F(NutildbTest, RunsTheReportsDialect) {
    auto ds = ExecutarSQL(
        "select EXTRACT(YEAR FROM T.DATAUSO) ANO, EXTRACT(MONTH FROM T.DATAUSO) MES, sum(T.TEMPOUSO) TEMPOUSO "
        "from TEMPOUSO T left join USUARIO U on (T.CODIGOUSUARIO = U.CODIGOUSUARIO) "
        "where cast(T.DATAUSO as Date) <= :pDataFim and {UCASE(U.NOMEUSUARIO)} not like '%#Q' "
        "group by ANO, MES order by ANO, MES",
        {Variant::FromDate(EncodeDate(2024, 2, 29))});
    ASSERT_EQ(ds->RecordCount(), 2);
    EXPECT_EQ(ds->FieldByName("ANO")->AsInteger(), 2024);
    EXPECT_EQ(ds->FieldByName("MES")->AsInteger(), 1);
    EXPECT_EQ(ds->FieldByName("TEMPOUSO")->AsInteger(), 300);
    ds->Next();
    EXPECT_EQ(ds->FieldByName("MES")->AsInteger(), 2);
    EXPECT_EQ(ds->FieldByName("TEMPOUSO")->AsInteger(), 50);
}

struct ExpectedField {
    const char* name;
    TFieldType type;
    int size;
};

void ExpectFields(const TnClientDataSet& ds, const std::vector<ExpectedField>& expected) {
    ASSERT_EQ(ds.FieldCount(), static_cast<int>(expected.size()));
    for (int i = 0; i < ds.FieldCount(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(ds.Fields(i)->FieldName(), expected[i].name);
        EXPECT_EQ(ds.Fields(i)->DataType(), expected[i].type);
        EXPECT_EQ(ds.Fields(i)->Size(), expected[i].size);
    }
}

TEST_F(NutildbTest, FieldTypesFromDeclaredTypes) {
    auto ds = ExecutarSQL("select * from EMPRESA where CODIGOEMPRESA = 1");
    ExpectFields(*ds, {{"CODIGOEMPRESA", TFieldType::ftInteger, 0},
                       {"NOMEEMPRESA", TFieldType::ftString, 40},
                       {"MARGEM", TFieldType::ftFloat, 0},
                       {"FUNDACAO", TFieldType::ftDate, 0},
                       {"ALTERACAO", TFieldType::ftDateTime, 0},
                       {"OBS", TFieldType::ftMemo, 0},
                       {"LOGO", TFieldType::ftBlob, 0},
                       {"ATIVA", TFieldType::ftBoolean, 0},
                       {"FATURAMENTO", TFieldType::ftLargeint, 0}});
    EXPECT_DOUBLE_EQ(ds->FieldByName("MARGEM")->AsFloat(), 12.5);
    EXPECT_EQ(ds->FieldByName("FUNDACAO")->AsDateTime(), EncodeDate(2020, 1, 15));
    EXPECT_DOUBLE_EQ(ds->FieldByName("ALTERACAO")->AsDateTime(), EncodeDate(2024, 3, 5) + EncodeTime(10, 30, 0, 0));
    EXPECT_EQ(ds->FieldByName("LOGO")->AsString(), std::string("\x01\x02"));
    EXPECT_TRUE(ds->FieldByName("ATIVA")->AsBoolean());
    EXPECT_EQ(ds->FieldByName("FATURAMENTO")->AsLargeInt(), 5000000000);
}

// Stored text need not be UTF-8: its valid UTF-8 stays, every other byte reads in code page
// 1252, in a typed column as in an expression; a BLOB keeps its bytes.
TEST_F(NutildbTest, TextThatIsNotUtf8ReadsInCodePage1252AndBlobsStayBytes) {
    auto ds = ExecutarSQL("select cast(x'4A6F73E9' as text) NOME, cast(x'C3A9E9C3' as text) MISTO, x'4A6F73E900FF' LOGO");
    EXPECT_EQ(ds->FieldByName("NOME")->AsString(), "José");
    EXPECT_EQ(ds->FieldByName("MISTO")->AsString(), "ééÃ");
    EXPECT_EQ(ds->FieldByName("LOGO")->AsString(), std::string("Jos\xE9\0\xFF", 6));
    auto tabela = ExecutarSQL("select NOME, OBS, LOGO from TEXTO");
    EXPECT_EQ(tabela->FieldByName("NOME")->AsString(), "overÀ›long");
    EXPECT_EQ(tabela->FieldByName("OBS")->AsString(), "badÿþutf");
    EXPECT_EQ(tabela->FieldByName("LOGO")->AsString(), "bad\xFF\xFEutf");
}

TEST_F(NutildbTest, NullsInTypedColumnsStayNull) {
    auto ds = ExecutarSQL("select MARGEM, FUNDACAO, ALTERACAO, FATURAMENTO from EMPRESA where CODIGOEMPRESA = 2");
    for (int i = 0; i < ds->FieldCount(); ++i) EXPECT_TRUE(ds->Fields(i)->IsNull()) << ds->Fields(i)->FieldName();
}

TEST_F(NutildbTest, FieldTypesOfExpressionsComeFromTheirValues) {
    auto ds = ExecutarSQL(
        "select count(*) N, sum(MARGEM) S, NOMEEMPRESA || '!', max(FUNDACAO) ULTIMA, NULL NADA, x'00' B "
        "from EMPRESA");
    ExpectFields(*ds, {{"N", TFieldType::ftLargeint, 0},
                       {"S", TFieldType::ftFloat, 0},
                       {"NOMEEMPRESA || '!'", TFieldType::ftString, 0},
                       {"ULTIMA", TFieldType::ftString, 0},
                       {"NADA", TFieldType::ftString, 0},
                       {"B", TFieldType::ftBlob, 0}});
    EXPECT_EQ(ds->FieldByName("N")->AsInteger(), 2);
    EXPECT_EQ(ds->FieldByName("ULTIMA")->AsString(), "2020-01-15");
    EXPECT_TRUE(ds->FieldByName("NADA")->IsNull());
}

TEST_F(NutildbTest, TheWidestValueOfAnExpressionDecidesItsType) {
    auto ds = ExecutarSQL("select V from (select NULL V union all select 1 union all select 2.5)");
    EXPECT_EQ(ds->FieldByName("V")->DataType(), TFieldType::ftFloat);
    ds->Last();
    EXPECT_DOUBLE_EQ(ds->FieldByName("V")->AsFloat(), 2.5);
}

TEST_F(NutildbTest, MaxRowsAndIndexShapeTheResult) {
    const std::string statement = "select DATAUSO from TEMPOUSO order by DATAUSO desc";
    EXPECT_EQ(ExecutarSQL(statement, {}, true, false, 2)->RecordCount(), 2);

    auto none = ExecutarSQL(statement, {}, true, false, 0);
    EXPECT_TRUE(none->IsEmpty());
    EXPECT_EQ(none->FieldByName("DATAUSO")->DataType(), TFieldType::ftDate);

    auto indexed = ExecutarSQL(statement, {}, true, false, -1, "DATAUSO");
    EXPECT_EQ(indexed->IndexFieldNames(), "DATAUSO");
    EXPECT_EQ(indexed->RecNo(), 1);
    EXPECT_EQ(indexed->FieldByName("DATAUSO")->AsDateTime(), EncodeDate(2024, 1, 10));
}

struct FailureCase {
    const char* statement;
    std::vector<Variant> values;
    const char* messagePart;
};

TEST_F(NutildbTest, FailuresRaiseDatabaseErrors) {
    const std::vector<FailureCase> cases = {
        {"select * from NAOEXISTE", {}, "no such table: NAOEXISTE"},
        {"selec 1", {}, "syntax error"},
        {"select :pDataIni, :pDataFim, :PDATAINI", {1}, "parâmetro :pDataFim"},
        {"select :pDataIni", {1, 2}, "2 valores para 1 parâmetros"},
        {"insert into USUARIO values (3, 'eva')", {}, "readonly"},
        {"select DATA from DATARUIM", {}, "'31/01/2024' da coluna DATA"},
        {"select sum(V) from (select 9223372036854775807 V union all select 1)", {},
         "Soma grande demais para o relatório: passa de 9223372036854775807.\nComando: select sum(V)"},
        {"  ", {}, "Comando SQL vazio."},
        {"select 1; select 2", {}, "mais de um comando"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.statement);
        EXPECT_NE(MessageOf<EDatabaseError>([&] { ExecutarSQL(c.statement, c.values); }).find(c.messagePart),
                  std::string::npos);
    }
}

// A number column keeps as text what SQLite could not store as a number: it reads as a typed
// number does, or stops the query naming the column, as a stored date that is no date does.
TEST_F(NutildbTest, AStoredTextThatIsNoNumberIsRefusedNamingItsColumn) {
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"select VALOR from NUMERORUIM where ID = 1", "Valor 'abc' da coluna VALOR não é um número válido."},
        {"select QUANTIDADE QTD from NUMERORUIM where ID = 2",
         "Valor '1,5' da coluna QTD não é um número inteiro válido."},
        {"select VALOR from NUMERORUIM where ID = 4", "Valor '??' da coluna VALOR não é um número válido."},
    };
    for (const auto& [statement, message] : refused)
        EXPECT_EQ(MessageOf<EDatabaseError>([&] { ExecutarSQL(statement); }), message) << statement;
    EXPECT_DOUBLE_EQ(ExecutarSQL("select VALOR from NUMERORUIM where ID = 2")->FieldByName("VALOR")->AsFloat(), 1.5);
    auto empty = ExecutarSQL("select VALOR, QUANTIDADE from NUMERORUIM where ID = 3");
    EXPECT_TRUE(empty->FieldByName("VALOR")->IsNull());
    EXPECT_TRUE(empty->FieldByName("QUANTIDADE")->IsNull());
}

// SQLite's text, then the statement's first line, cut at 120 characters.
TEST_F(NutildbTest, AnErrorShowsTheStatementsFirstLineCutShort) {
    std::string cedilhas;
    for (int i = 0; i < 150; ++i) cedilhas += "ç";
    const std::string statement = "  select NAOEXISTE, '" + cedilhas + "' from EMPRESA\nwhere 1 = 1";
    // "select NAOEXISTE, '" is 19 characters: 101 of the 150 follow it.
    EXPECT_EQ(MessageOf<EDatabaseError>([&] { ExecutarSQL(statement); }),
              "no such column: NAOEXISTE\nComando: select NAOEXISTE, '" + cedilhas.substr(0, 101 * 2) + "…");
}

// A program writing the database holds it locked: once the wait is over, the message names the
// database's file and says to try again.
TEST_F(NutildbTest, ADatabaseLockedByAWriterSaysSoNamingTheFile) {
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(database_->Path().c_str(), &raw), SQLITE_OK);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> writer(raw, &sqlite3_close);
    ASSERT_EQ(sqlite3_exec(writer.get(), "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(MessageOf<EDatabaseError>([] { ExecutarSQL("select NOMEUSUARIO from USUARIO"); }),
              "Banco de dados '" + std::filesystem::canonical(database_->Path()).string() +
                  "': bloqueado por outro programa; tente novamente.");
}

TEST_F(NutildbTest, ConnectionsStackAndCloseInAnyOrder) {
    std::optional<TnConexao> second(std::in_place, database_->Path());
    std::optional<TnConexao> third(std::in_place, database_->Path());
    EXPECT_EQ(&TnConexao::Atual(), &*third);
    second.reset();
    EXPECT_EQ(&TnConexao::Atual(), &*third);
    third.reset();
    EXPECT_EQ(&TnConexao::Atual(), &conexao_);
}

// A name opens the file it leads to as the system reads it, or none: not the file SQLite would
// tidy it into, nor a URI.
TEST(NutildbSemConexao, AFileThatDoesNotOpenRaisesNamingThePathAndTheCause) {
    const std::string directory = std::filesystem::temp_directory_path().string();
    const ScriptDatabase database("nome", "CREATE TABLE T (X INTEGER);");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/nao/existe/escritorio.db", "o arquivo não existe"},
        {directory, "é um diretório"},
        {database.Path() + "/", "uma parte do caminho não é um diretório"},
        {(std::filesystem::path(database.Path()).parent_path() / "nao-existe/../nome.db").string(), "o arquivo não existe"},
        {"file:" + database.Path(), "o arquivo não existe"},
    };
    for (const auto& [path, cause] : cases)
        EXPECT_EQ(MessageOf<EDatabaseError>([&] { TnConexao conexao(path); }),
                  "Não foi possível abrir o banco de dados '" + path + "': " + cause + ".");
}

TEST(NutildbSemConexao, QueriesNeedAnOpenDatabase) {
    EXPECT_EQ(MessageOf<Exception>([] { ExecutarSQL("select 1"); }), "Nenhum banco de dados aberto.");
}

}  // namespace
