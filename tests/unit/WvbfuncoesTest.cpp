/*
 * Checks three helpers: calendar-month counts between two dates, a period count that takes only
 * kind 3 and then matches the month count, and VarToFloatDef's fallback.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/util/Classes.h"
#include "platform/util/Wvbfuncoes_u.h"

namespace {

struct MonthCase {
    const char* name;
    TDateTime first, last;
    int months;
};

TEST(WvbfuncoesMeses, CountCalendarMonthsBothEndsIncluded) {
    // Counts are 12 × year difference + month difference + 1, and days do not count: July 2023 to
    // June 2024 gives 12 − 1 + 1 = 12, and March back to January gives −2 + 1 = −1.
    const std::vector<MonthCase> cases = {
        {"January to March", EncodeDate(2024, 1, 31), EncodeDate(2024, 3, 1), 3},
        {"same month", EncodeDate(2024, 5, 1), EncodeDate(2024, 5, 31), 1},
        {"twelve months across a year", EncodeDate(2023, 7, 1), EncodeDate(2024, 6, 30), 12},
        {"thirteen months", EncodeDate(2023, 7, 1), EndOfTheMonth(EncodeDate(2024, 7, 1)), 13},
        {"end before start", EncodeDate(2024, 3, 1), EncodeDate(2024, 1, 1), -1},
    };
    for (const MonthCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Wvbfuncoes_u::MonthsBetween(c.first, c.last), c.months);
        EXPECT_EQ(Wvbfuncoes_u::GerarQtdePeriodo(c.first, c.last, 3), c.months);
    }
}

// Kind 2 throws, and the message ends with the kind number.
TEST(WvbfuncoesMeses, OtherPeriodKindsAreRefused) {
    try {
        Wvbfuncoes_u::GerarQtdePeriodo(EncodeDate(2024, 1, 1), EncodeDate(2024, 2, 1), 2);
        FAIL() << "no exception";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), "Tipo de período não suportado: 2");
    }
}

TEST(WvbfuncoesVarToFloatDef, FallsBackForNullAndTextThatIsNoNumber) {
    // Text is parsed with a comma decimal, so "12,25" gives 12.25; null, empty and non-numeric
    // text give the default −1, and true reads as 1.
    const std::vector<std::pair<Variant, double>> cases = {
        {Variant(), -1},    {Variant(2.5), 2.5}, {Variant(7), 7},  {Variant("12,25"), 12.25},
        {Variant("x"), -1}, {Variant(""), -1},   {Variant(true), 1},
    };
    for (const auto& [value, expected] : cases) {
        // A null value shows an empty label here.
        SCOPED_TRACE(value.AsString());
        EXPECT_EQ(Wvbfuncoes_u::VarToFloatDef(value, -1), expected);
    }
}

}  // namespace
