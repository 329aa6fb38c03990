#include <gtest/gtest.h>

#include "platform/data/SqlDialect.h"

namespace {

struct DialectCase {
    const char* name;
    const char* input;
    const char* expected;
};

std::string CaseName(const ::testing::TestParamInfo<DialectCase>& info) { return info.param.name; }

class SqlDialectCases : public ::testing::TestWithParam<DialectCase> {};

TEST_P(SqlDialectCases, RewritesIntoSQLite) {
    EXPECT_EQ(SqlDialect::ParaSQLite(GetParam().input), GetParam().expected);
}

const DialectCase kExtract[] = {
    {"Year", "select EXTRACT(YEAR FROM T.DATAUSO) ANO from TEMPOUSO T",
     "select CAST(strftime('%Y', T.DATAUSO) AS INTEGER) ANO from TEMPOUSO T"},
    {"MonthLowerCaseWithCalls", "extract( month from coalesce(T.DATAUSO, date('now')) )",
     "CAST(strftime('%m', coalesce(T.DATAUSO, date('now'))) AS INTEGER)"},
    {"Day", "Extract(Day From X)", "CAST(strftime('%d', X) AS INTEGER)"},
    {"InsideCoalesce", "COALESCE(EXTRACT(YEAR FROM T.DATAUSO),2024) ANO",
     "COALESCE(CAST(strftime('%Y', T.DATAUSO) AS INTEGER),2024) ANO"},
    {"UnknownPartStays", "EXTRACT(WEEKDAY FROM X)", "EXTRACT(WEEKDAY FROM X)"},
    {"UnclosedStays", "EXTRACT(YEAR FROM X", "EXTRACT(YEAR FROM X"},
};
INSTANTIATE_TEST_SUITE_P(SqlDialectExtract, SqlDialectCases, ::testing::ValuesIn(kExtract), CaseName);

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

const DialectCase kFunctions[] = {
    {"EscapeWithoutFn", "where {UCASE(U.NOMEUSUARIO)} not like '%#Q'", "where upper(U.NOMEUSUARIO) not like '%#Q'"},
    {"EscapeWithFn", "{fn LCASE(A)} = { fn UCASE(B) }", "lower(A) = upper(B)"},
    {"PlainCalls", "UCASE (A) || lcase(B)", "upper (A) || lower(B)"},
    {"NameWithoutCallStays", "select UCASE from T", "select UCASE from T"},
};
INSTANTIATE_TEST_SUITE_P(SqlDialectFunctions, SqlDialectCases, ::testing::ValuesIn(kFunctions), CaseName);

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

}  // namespace
