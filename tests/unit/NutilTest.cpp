#include <gtest/gtest.h>

#include <vector>

#include "platform/util/Classes.h"
#include "platform/util/Nutil.h"

namespace {

struct LiteralCase {
    const char* name;
    Variant value;
    TFieldType type;
    const char* expected;
};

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
    for (const LiteralCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Nutil::ValorParaSQL(c.value, c.type), c.expected);
    }
}

TEST(NutilValorParaSQL, RaisesWhenTheValueIsNotOfTheType) {
    EXPECT_THROW(Nutil::ValorParaSQL(Variant("abc"), TFieldType::ftInteger), EConvertError);
    EXPECT_THROW(Nutil::ValorParaSQL(Variant("31/02/2024"), TFieldType::ftDate), EConvertError);
}

}  // namespace
