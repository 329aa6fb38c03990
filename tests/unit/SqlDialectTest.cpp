/*
 * Checks SqlDialect::ParaSQLite, which rewrites report SQL so that SQLite can run it. It turns
 * EXTRACT of year, month or day into substr casts and CAST(... AS DATE) into date(). It drops {fn
 * ...} escapes, maps UCASE and LCASE to upper and lower, and respells placeholders that differ
 * only in case. Quoted text, comments and bracketed names are left alone.
 * SqlDialect::NomesParametros, which lists the ":" parameter names, is checked against SQLite's
 * own parser. Limit tests cover nesting depth and many distinct placeholders. Most cases are table
 * rows run by the SqlDialectCases parameterized test, named by CaseName.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/SqlDialect.h"
#include "platform/data/SqlParameterNames.h"
#include "platform/util/Classes.h"

namespace {

struct DialectCase {
    const char* name;
    const char* input;
    const char* expected;
};

// gtest uses the returned string in the test name, so each case name must be unique within its
// table and made only of letters, digits and underscores.
std::string CaseName(const ::testing::TestParamInfo<DialectCase>& info) { return info.param.name; }

class SqlDialectCases : public ::testing::TestWithParam<DialectCase> {};

TEST_P(SqlDialectCases, RewritesIntoSQLite) {
    EXPECT_EQ(SqlDialect::ParaSQLite(GetParam().input), GetParam().expected);
}

// Year, month and day are read by position from a "YYYY-MM-DD..." text: bytes 1-4, 6-7 and 9-10. A
// part other than these three, or an EXTRACT with no closing parenthesis, is left as written.
const DialectCase kExtract[] = {
    {"Year", "select EXTRACT(YEAR FROM T.DATAUSO) ANO from TEMPOUSO T",
     "select CAST(substr(T.DATAUSO, 1, 4) AS INTEGER) ANO from TEMPOUSO T"},
    {"MonthLowerCaseWithCalls", "extract( month from coalesce(T.DATAUSO, date('now')) )",
     "CAST(substr(coalesce(T.DATAUSO, date('now')), 6, 2) AS INTEGER)"},
    {"Day", "Extract(Day From X)", "CAST(substr(X, 9, 2) AS INTEGER)"},
    {"InsideCoalesce", "COALESCE(EXTRACT(YEAR FROM T.DATAUSO),2024) ANO",
     "COALESCE(CAST(substr(T.DATAUSO, 1, 4) AS INTEGER),2024) ANO"},
    {"UnknownPartStays", "EXTRACT(WEEKDAY FROM X)", "EXTRACT(WEEKDAY FROM X)"},
    {"UnclosedStays", "EXTRACT(YEAR FROM X", "EXTRACT(YEAR FROM X"},
};
INSTANTIATE_TEST_SUITE_P(SqlDialectExtract, SqlDialectCases, ::testing::ValuesIn(kExtract), CaseName);

// The parts read in place equal what SQLite's date functions give for the dates the database
// holds: a date alone, a date with a time, the last instant of a year, and no date.
TEST(SqlDialectExtractValues, EqualTheDateFunctionsOnStoredDates) {
    // A fresh in-memory database is enough, since the query reads only the bound parameter.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &raw), SQLITE_OK);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close);
    // Each column compares a rewritten EXTRACT with the matching strftime part using IS. For a
    // NULL date both sides are NULL and IS still gives 1, so every column must equal 1 for every
    // date.
    const std::string rewritten = SqlDialect::ParaSQLite(
        "select EXTRACT(YEAR FROM D) IS CAST(strftime('%Y', D) AS INTEGER), "
        "EXTRACT(MONTH FROM D) IS CAST(strftime('%m', D) AS INTEGER), "
        "EXTRACT(DAY FROM D) IS CAST(strftime('%d', D) AS INTEGER) from (select :d D)");
    // The nullptr ends up as an unbound parameter, which SQLite reads as NULL.
    const char* const dates[] = {"2025-03-07", "2024-02-29 08:15:00", "2025-12-31 23:59:59.999", "0999-01-01", nullptr};
    for (const char* date : dates) {
        sqlite3_stmt* raw_statement = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db.get(), rewritten.c_str(), -1, &raw_statement, nullptr), SQLITE_OK);
        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(raw_statement, sqlite3_finalize);
        if (date) sqlite3_bind_text(statement.get(), 1, date, -1, SQLITE_STATIC);
        ASSERT_EQ(sqlite3_step(statement.get()), SQLITE_ROW);
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(sqlite3_column_int(statement.get(), column), 1) << (date ? date : "NULL") << " part " << column;
    }
}

// Only AS DATE is rewritten, including inside another CAST and around a bracketed expression.
// Casts to integer, varchar or int stay as written.
const DialectCase kCast[] = {
    {"AsDate", "where cast(NN.DATAENTRADANE as Date) <= :dataPosicaoEstoque",
     "where date(NN.DATAENTRADANE) <= :dataPosicaoEstoque"},
    {"NestedAsDate", "cast(cast(X as DATE) as varchar(10))", "cast(date(X) as varchar(10))"},
    {"ExpressionAsDate", "CAST((A + B) AS DATE)", "date((A + B))"},
    {"IntegerStays", "CAST(0 as INTEGER) CONTROLE", "CAST(0 as INTEGER) CONTROLE"},
    {"BlankBeforeParenthesisStays", "CAST (-2 as integer) INDICE", "CAST (-2 as integer) INDICE"},
    {"VarcharStays", "cast(coalesce(A.DESCRATIVIDADE, 'Sem Atividade Definida')as VARCHAR(50))",
     "cast(coalesce(A.DESCRATIVIDADE, 'Sem Atividade Definida')as VARCHAR(50))"},
    {"ParameterAsIntStays", "Cast(:pAno as int) as ANO", "Cast(:pAno as int) as ANO"},
};
INSTANTIATE_TEST_SUITE_P(SqlDialectCast, SqlDialectCases, ::testing::ValuesIn(kCast), CaseName);

// The braces and an optional "fn" are removed. UCASE and LCASE become upper and lower only when a
// "(" follows, even after a blank.
const DialectCase kFunctions[] = {
    {"EscapeWithoutFn", "where {UCASE(U.NOMEUSUARIO)} not like '%#Q'", "where upper(U.NOMEUSUARIO) not like '%#Q'"},
    {"EscapeWithFn", "{fn LCASE(A)} = { fn UCASE(B) }", "lower(A) = upper(B)"},
    {"PlainCalls", "UCASE (A) || lcase(B)", "upper (A) || lower(B)"},
    {"NameWithoutCallStays", "select UCASE from T", "select UCASE from T"},
};
INSTANTIATE_TEST_SUITE_P(SqlDialectFunctions, SqlDialectCases, ::testing::ValuesIn(kFunctions), CaseName);

// Placeholder names that match when case is ignored, including accented letters, are all respelled
// as the first spelling in the text.
const DialectCase kPlaceholders[] = {
    {"SameNameInOtherCase", "DATAHISTORICO <= :PDATAFIM where DATAUSO between :pDataIni and :pDataFim",
     "DATAHISTORICO <= :PDATAFIM where DATAUSO between :pDataIni and :PDATAFIM"},
    {"FirstSpellingWins", ":pDataIni <> :PDATAINI", ":pDataIni <> :pDataIni"},
    {"AccentedName", ":pDescrição = :PDESCRIÇÃO", ":pDescrição = :pDescrição"},
};
INSTANTIATE_TEST_SUITE_P(SqlDialectPlaceholders, SqlDialectCases, ::testing::ValuesIn(kPlaceholders), CaseName);

// Text in quotes is data or a name, never SQL to rewrite.
const DialectCase kQuoted[] = {
    {"SingleQuotes", "select 'EXTRACT(YEAR FROM X) :p {fn UCASE(A)}' from T",
     "select 'EXTRACT(YEAR FROM X) :p {fn UCASE(A)}' from T"},
    {"DoubledQuote", "select 'it''s :p' , :p", "select 'it''s :p' , :p"},
    {"DoubleQuotes", "select \"UCASE(\" from T where X = :p", "select \"UCASE(\" from T where X = :p"},
    {"UnclosedQuote", "select 'EXTRACT(YEAR FROM X)", "select 'EXTRACT(YEAR FROM X)"},
};
INSTANTIATE_TEST_SUITE_P(SqlDialectQuoted, SqlDialectCases, ::testing::ValuesIn(kQuoted), CaseName);

// Constructs of the reports that SQLite reads as they are.
const DialectCase kNative[] = {
    {"ConcatenationAndCast", "SELECT (E.NOMEEMPRESA || cast(E.CODIGOEMPRESA as varchar(10))) CHAVE1",
     "SELECT (E.NOMEEMPRESA || cast(E.CODIGOEMPRESA as varchar(10))) CHAVE1"},
    {"CrossJoin", "from EMPRESA E CROSS JOIN USUARIO U  ", "from EMPRESA E CROSS JOIN USUARIO U  "},
    {"JoinOnParenthesesWithoutBlank", "join EMPRESA E on (C.CODIGOEMPRESA = E.CODIGOEMPRESA)where X",
     "join EMPRESA E on (C.CODIGOEMPRESA = E.CODIGOEMPRESA)where X"},
    {"CoalesceSubquery", "COALESCE((SELECT 1 FROM CFGEMPRESAORG C WHERE C.CODIGOEMPRESA=E.CODIGOEMPRESA), 0)",
     "COALESCE((SELECT 1 FROM CFGEMPRESAORG C WHERE C.CODIGOEMPRESA=E.CODIGOEMPRESA), 0)"},
    {"AccentedText", "select 'Sem Usuário Definido' from T", "select 'Sem Usuário Definido' from T"},
};
INSTANTIATE_TEST_SUITE_P(SqlDialectNative, SqlDialectCases, ::testing::ValuesIn(kNative), CaseName);

// Removing an escape's braces keeps apart the tokens they stood between.
const DialectCase kEscapeBoundaries[] = {
    {"TwoLiterals", "select {fn 'a'}'b'", "select 'a' 'b'"},
    {"LiteralBefore", "select 'a'{fn 'b'}", "select 'a' 'b'"},
    {"PlaceholderAndWord", "where x = :p{fn }x", "where x = :p x"},
    {"PlaceholderAndBracket", "where x in (:p{fn }(1))", "where x in (:p (1))"},
    {"BracketAfterPlaceholderInside", "select {fn UCASE(:p)}(1)", "select upper(:p)(1)"},
    {"OtherParameterFormAndBracket", "x {fn $u}(1) y", "x $u (1) y"},
    {"OpenPlaceholderNameEndsWhereItDid", "select CAST(:p(x AS DATE)", "select date(:p(x )"},
    {"TwoWords", "select a{fn b}c from t", "select a b c from t"},
    {"NoLineComment", "select 1-{fn -1}", "select 1- -1"},
    {"NoBlockComment", "select 4/{fn *x}", "select 4/ *x"},
    {"BracketsNeedNoBlank", "select ({fn UCASE(a)}),{fn LCASE(b)};", "select (upper(a)),lower(b);"},
};
// Where dropping an escape would glue two tokens together, a blank is put in. Without it, "1-" and
// "-1" would form the "--" that starts a line comment, and "/" and "*" would open a block comment.
// No blank is added next to brackets, commas or semicolons.
INSTANTIATE_TEST_SUITE_P(SqlDialectEscapeBoundaries, SqlDialectCases, ::testing::ValuesIn(kEscapeBoundaries), CaseName);

// Comments are left as they are: nothing in them is rewritten, and what follows a line
// comment stays on its own line.
const DialectCase kComments[] = {
    {"LineComment", "select 1 -- {fn UCASE(a)} :P\n, :p", "select 1 -- {fn UCASE(a)} :P\n, :p"},
    {"BlockComment", "select /* EXTRACT(YEAR FROM X) ' */ :p", "select /* EXTRACT(YEAR FROM X) ' */ :p"},
    {"UnclosedBlockComment", "select 1 /* :p {fn", "select 1 /* :p {fn"},
    {"CommentBeforeClosingBrace", "select {fn UCASE(a) -- c\n}", "select upper(a) -- c\n"},
    {"BraceInsideComment", "select {fn 1 /* } */ }", "select 1 /* } */"},
    {"QuotedIdentifiers", "select [a:p] , `{fn b}` from t", "select [a:p] , `{fn b}` from t"},
};
// A line comment ends at its newline, so a closing brace on the next line still closes its escape.
// A brace inside a block comment does not.
INSTANTIATE_TEST_SUITE_P(SqlDialectComments, SqlDialectCases, ::testing::ValuesIn(kComments), CaseName);

TEST(SqlParameterNames, PlaceholdersInCommentsAndQuotesAreNone) {
    // Names are listed once each, in the spelling and order of first use, so :PA after :pA adds
    // nothing. Names inside comments, quotes, brackets and backquotes are skipped.
    const std::vector<std::string> expected{"pA", "pC", "pE"};
    EXPECT_EQ(SqlDialect::NomesParametros("select :pA -- :pB\n, :pC /* :pD */, ':x', [:y], `:z`, :PA, :pE"),
              expected);
}

// The names are the ":" parameters SQLite itself finds, colons and a trailing "(...)" included;
// its "@", "#" and "$" forms are read whole and are none.
TEST(SqlParameterNames, AreTheNamesSQLiteFinds) {
    // SQLite is the reference here: the list NomesParametros returns must match the one prepared
    // statements report.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &raw), SQLITE_OK);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close);
    // These statements test how a name ends: repeated colons, "::" inside a name, a "(...)"
    // suffix, a non-ASCII letter, and the "@", "#" and "$" forms that swallow "::".
    for (const char* statement : {"select :::b", "select :p::q, :r", "select :p(a), :q(b)x", "select 1 where :é = 1", "select @::a, #::b, $::c, :d"}) {
        sqlite3_stmt* prepared = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db.get(), statement, -1, &prepared, nullptr), SQLITE_OK) << statement;
        std::vector<std::string> names;
        // SQLite numbers parameters from 1 and lists a repeated name once. Only names starting
        // with ':' are kept, with the colon removed.
        for (int i = 1; i <= sqlite3_bind_parameter_count(prepared); ++i)
            if (const char* name = sqlite3_bind_parameter_name(prepared, i); name[0] == ':') names.emplace_back(name + 1);
        sqlite3_finalize(prepared);
        EXPECT_EQ(SqlDialect::NomesParametros(statement), names) << statement;
    }
}

// 200 nested escapes rewrite fully to "select 1". One level past the limit of 256 and 25000 levels
// both fail with the same message, and the 25000 levels must fail without exhausting the stack.
TEST(SqlDialectLimits, DeepNestingIsRefusedWithoutExhaustingTheStack) {
    const auto nested = [](int depth) {
        std::string text = "select ";
        for (int i = 0; i < depth; ++i) text += "{fn ";
        text += "1";
        for (int i = 0; i < depth; ++i) text += "}";
        return text;
    };
    EXPECT_EQ(SqlDialect::ParaSQLite(nested(200)), "select 1");
    for (int depth : {257, 25000}) {
        try {
            SqlDialect::ParaSQLite(nested(depth));
            ADD_FAILURE() << depth;
        } catch (const EDatabaseError& error) {
            EXPECT_EQ(error.Message(),
                      "Comando SQL com aninhamento excessivo: mais de 256 níveis de chaves ou funções reescritas.");
        }
    }
    // Nested CAST ... AS DATE rewrites count toward the same depth limit as braces.
    std::string casts;
    for (int i = 0; i < 25000; ++i) casts += "CAST(";
    casts += "x";
    for (int i = 0; i < 25000; ++i) casts += " AS DATE)";
    EXPECT_THROW(SqlDialect::ParaSQLite(casts), EDatabaseError);
    // Parentheses that are not rewritten nest without limit here (SQLite judges them).
    const std::string parentheses = std::string(30000, '(') + "1" + std::string(30000, ')');
    // 30000 plain parentheses pass through unchanged, since only rewritten constructs are counted.
    EXPECT_EQ(SqlDialect::ParaSQLite(parentheses), parentheses);
}

// 20000 distinct names, each also written once in upper case, so every second placeholder must be
// matched to an earlier name.
TEST(SqlDialectLimits, ManyDistinctPlaceholdersTakeLinearTime) {
    std::string text = "select 1 where 0";
    for (int i = 0; i < 20000; ++i) text += " or :p" + std::to_string(i) + " = :P" + std::to_string(i);
    const auto start = std::chrono::steady_clock::now();
    const std::string translated = SqlDialect::ParaSQLite(text);
    EXPECT_EQ(SqlDialect::NomesParametros(translated).size(), 20000u);
    // The two-second bound catches a rewrite whose cost grows with the square of the number of
    // names.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    // The last pair shows the upper-case :P19999 respelled as its first spelling.
    EXPECT_NE(translated.find(" or :p19999 = :p19999"), std::string::npos);
}

}  // namespace
