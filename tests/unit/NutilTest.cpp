/*
 * Unit tests for the Nutil helpers: literal writers for SQL statements and for dataset filters,
 * division, decimal rounding, variant-to-integer conversion with a fallback, and small text
 * utilities. Most tests are tables looped under SCOPED_TRACE, so a failure names its row. The
 * filter literals are checked twice: once as exact text, and once by applying them as filters to
 * an in-memory TnClientDataSet. No test shares state with another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/util/Classes.h"
#include "platform/memtable/TnClientDataSet.h"
#include "platform/util/Nutil.h"

namespace {

// One row of the SQL literal table: a label for the trace, the value, the field type that picks
// the format, and the exact text expected.
struct LiteralCase {
    const char* name;
    Variant value;
    TFieldType type;
    const char* expected;
};

// The field type, not the kind of Variant, chooses the format. The same date-time value loses its
// time under ftDate, and keeps it under ftDateTime only when the time is not midnight. Each quote
// is doubled, so ''x'' becomes ''''x''''. Floats come out in their shortest decimal form with no
// exponent, so 1e20 gives 21 digits.
TEST(NutilValorParaSQL, WritesLiterals) {
    const TDateTime day = EncodeDate(2024, 3, 5);
    const TDateTime dayAndTime = day + EncodeTime(10, 30, 15, 0);
    const std::vector<LiteralCase> cases = {
        {"null of any type", Variant(), TFieldType::ftDate, "NULL"},
        {"date", Variant::FromDate(day), TFieldType::ftDate, "'2024-03-05'"},
        {"date drops the time", Variant::FromDate(dayAndTime), TFieldType::ftDate, "'2024-03-05'"},
        {"date time with a time", Variant::FromDate(dayAndTime), TFieldType::ftDateTime, "'2024-03-05 10:30:15'"},
        {"date time at midnight", Variant::FromDate(day), TFieldType::ftDateTime, "'2024-03-05'"},
        {"date from the locale's text", Variant("05/03/2024"), TFieldType::ftDate, "'2024-03-05'"},
        {"integer", Variant(42), TFieldType::ftInteger, "42"},
        {"negative large integer", Variant(int64_t{-5000000000}), TFieldType::ftLargeint, "-5000000000"},
        {"float with a point", Variant(1234.5), TFieldType::ftFloat, "1234.5"},
        {"float without representation noise", Variant(0.1), TFieldType::ftFloat, "0.1"},
        {"large float without exponent", Variant(1e20), TFieldType::ftFloat, "100000000000000000000"},
        {"integer as float", Variant(3), TFieldType::ftFloat, "3"},
        {"boolean", Variant(true), TFieldType::ftBoolean, "1"},
        {"text", Variant("Alfa"), TFieldType::ftString, "'Alfa'"},
        {"text with quotes", Variant("d'Ávila ''x''"), TFieldType::ftString, "'d''Ávila ''''x'''''"},
        {"empty text", Variant(""), TFieldType::ftMemo, "''"},
    };
    // SCOPED_TRACE adds the case label to any failure inside this iteration.
    for (const LiteralCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Nutil::ValorParaSQL(c.value, c.type), c.expected);
    }
}

// A value that cannot be converted to the field type raises EConvertError. Here that is text that
// is no integer, and a day that February lacks.
TEST(NutilValorParaSQL, RaisesWhenTheValueIsNotOfTheType) {
    EXPECT_THROW(Nutil::ValorParaSQL(Variant("abc"), TFieldType::ftInteger), EConvertError);
    EXPECT_THROW(Nutil::ValorParaSQL(Variant("31/02/2024"), TFieldType::ftDate), EConvertError);
}

}  // namespace

namespace {

// ValorParaFiltro takes no field type, so the format follows the value alone. A date at midnight
// is written as '05/03/2024', while one with a time uses the ISO form.
TEST(NutilValorParaFiltro, WritesFilterLiterals) {
    const TDateTime day = EncodeDate(2024, 3, 5);
    const std::vector<std::pair<Variant, const char*>> cases = {
        {Variant(), "NULL"},
        {Variant(true), "1"},
        {Variant(42), "42"},
        {Variant(-1234.5), "-1234.5"},
        {Variant(0.1), "0.1"},
        {Variant("d'Ávila"), "'d''Ávila'"},
        {Variant::FromDate(day), "'05/03/2024'"},
        {Variant::FromDate(day + EncodeTime(10, 30, 15, 0)), "'2024-03-05 10:30:15'"},
    };
    // Each case is traced by its expected text, which is unique within the table.
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(expected);
        EXPECT_EQ(Nutil::ValorParaFiltro(value), expected);
    }
}

// This round trip proves the filter literals actually match stored data. Two rows are written, and
// every filter must select only row 2. The final "<>" filter excludes the quoted name, so a quote
// that is escaped wrongly would select either both rows or neither.
TEST(NutilValorParaFiltro, LiteralsSelectTheRowsTheyName) {
    TnClientDataSet table;
    table.FieldDefs().Add("Codigo", TFieldType::ftInteger);
    table.FieldDefs().Add("Nome", TFieldType::ftString, 30);
    table.FieldDefs().Add("Dia", TFieldType::ftDate);
    table.FieldDefs().Add("Valor", TFieldType::ftFloat);
    // CreateDataSet must follow the FieldDefs, or the appended rows would have no fields.
    table.CreateDataSet();
    const TDateTime day = EncodeDate(2024, 3, 5);
    for (int codigo : {1, 2}) {
        table.Append();
        table.FieldByName("Codigo")->SetValue(Variant(codigo));
        table.FieldByName("Nome")->SetValue(Variant(codigo == 1 ? "d'Ávila" : "Silva"));
        // Row 1 gets the day itself and row 2 the following day, which is what the "Dia" filter
        // targets.
        table.FieldByName("Dia")->SetValue(Variant::FromDate(day + codigo - 1));
        // This stores 0.1 and 0.2, computed as products. The "Valor = 0.2" filter must match the
        // stored value exactly.
        table.FieldByName("Valor")->SetValue(Variant(codigo * 0.1));
        table.Post();
    }
    const std::vector<std::string> filters = {
        "Codigo = " + Nutil::ValorParaFiltro(Variant(2)),
        "Nome = " + Nutil::ValorParaFiltro(Variant("Silva")),
        "Dia = " + Nutil::ValorParaFiltro(Variant::FromDate(day + 1)),
        "Valor = " + Nutil::ValorParaFiltro(Variant(0.2)),
        "Nome <> " + Nutil::ValorParaFiltro(Variant("d'Ávila")),
    };
    for (const std::string& filter : filters) {
        SCOPED_TRACE(filter);
        table.SetFilter(filter);
        table.SetFiltered(true);
        // ASSERT stops the test before First() reads a row when a filter selects the wrong number
        // of rows.
        ASSERT_EQ(table.RecordCount(), 1);
        table.First();
        EXPECT_EQ(table.FieldByName("Codigo")->Value().AsInt64(), 2);
    }
}

// A zero divisor gives 0, even for 0/0, where plain division would give infinity or NaN.
TEST(NutilDividir, GivesZeroForAZeroDivisor) {
    EXPECT_EQ(Nutil::Dividir(7, 2), 3.5);
    EXPECT_EQ(Nutil::Dividir(-7, 0), 0);
    EXPECT_EQ(Nutil::Dividir(0, 0), 0);
}

// Halves round away from zero on the decimal value as written. 1.005 is stored as a double
// slightly below 1.005, yet it still gives 1.01, and -2.5 gives -3.
TEST(NutilRoundValor, RoundsHalvesAwayFromZeroOnTheDecimalValue) {
    struct Case {
        double value;
        int decimals;
        double expected;
    };
    const std::vector<Case> cases = {
        {1.005, 2, 1.01},  {0.125, 2, 0.13},     {-0.125, 2, -0.13}, {2.675, 2, 2.68},
        {1.004999, 2, 1.0}, {2.5, 0, 3},         {-2.5, 0, -3},      {123456.785, 2, 123456.79},
        {-0.001, 2, 0},     {1e20, 2, 1e20},     {0, 4, 0},          {0.33333, 4, 0.3333},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " to " + std::to_string(c.decimals));
        EXPECT_EQ(Nutil::RoundValor(c.value, c.decimals), c.expected);
    }
    // This is checked apart from the table because EXPECT_EQ treats -0.0 as equal to 0, so only
    // signbit shows that the result is positive zero.
    EXPECT_FALSE(std::signbit(Nutil::RoundValor(-0.001, 2)));
    // A negative number of decimals is refused with an Exception.
    EXPECT_THROW(Nutil::RoundValor(1, -1), Exception);
}

// The fallback -7 is returned for null, empty text, "1,5", "abc", and any value outside the int
// range, such as 5000000000 or 1e30. Spaces around " -3 " are accepted, 2.5 truncates to 2, and
// true gives 1.
TEST(NutilVarToIntDef, FallsBackForNullAndTextThatIsNoInteger) {
    const std::vector<std::pair<Variant, int>> cases = {
        {Variant(), -7},          {Variant("12"), 12},   {Variant(" -3 "), -3}, {Variant(""), -7},
        {Variant("1,5"), -7},     {Variant("abc"), -7},  {Variant(42), 42},     {Variant(2.5), 2},
        {Variant(int64_t{5000000000}), -7},              {Variant(1e30), -7},   {Variant(true), 1},
    };
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(value.AsString());
        EXPECT_EQ(Nutil::VarToIntDef(value, -7), expected);
    }
}

// Only digits are kept, leading zeros included, and text with no digits gives an empty string.
TEST(NutilTexto, LimparStrToIntegerKeepsDigitsOnly) {
    EXPECT_EQ(Nutil::LimparStrToInteger("12.345/0001-6"), "1234500016");
    EXPECT_EQ(Nutil::LimparStrToInteger("1-3;7"), "137");
    EXPECT_EQ(Nutil::LimparStrToInteger("abc"), "");
    EXPECT_EQ(Nutil::LimparStrToInteger("0042"), "0042");
}

// Only the first character is raised to upper case, accented letters included, and the rest is
// left as it is, so "çAo" becomes "ÇAo". A leading non-letter or an empty string is returned
// unchanged.
TEST(NutilTexto, CapitalizeRaisesTheFirstLetterOnly) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"mar", "Mar"}, {"éter", "Éter"}, {"çAo", "ÇAo"}, {"Abril", "Abril"}, {"1º mês", "1º mês"}, {"", ""},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Nutil::Capitalize(text), expected);
}

// Each occurrence of the separator splits the text, so adjacent or trailing separators yield empty
// pieces. Separators may span several characters, empty text gives no pieces, and an empty
// separator raises an Exception.
TEST(NutilTexto, StrToStrArraySplitsAtEverySeparator) {
    using Pieces = std::vector<std::string>;
    EXPECT_EQ(Nutil::StrToStrArray("1.02.003", "."), (Pieces{"1", "02", "003"}));
    EXPECT_EQ(Nutil::StrToStrArray("1;;3;", ";"), (Pieces{"1", "", "3", ""}));
    EXPECT_EQ(Nutil::StrToStrArray("sem", ";"), (Pieces{"sem"}));
    EXPECT_EQ(Nutil::StrToStrArray("a, b, c", ", "), (Pieces{"a", "b", "c"}));
    EXPECT_EQ(Nutil::StrToStrArray("", "."), Pieces{});
    EXPECT_THROW(Nutil::StrToStrArray("a", ""), Exception);
}

// The separator goes only between segments: the first call, on an empty string, adds none.
TEST(NutilTexto, AddPutsTheSeparatorBetweenSegments) {
    std::string code;
    for (const char* segment : {"1", "02", "003"}) Nutil::Add(code, segment, ".", false);
    EXPECT_EQ(code, "1.02.003");
}

}  // namespace
