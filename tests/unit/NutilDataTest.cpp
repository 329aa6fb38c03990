/*
 * Tests TimeStampDiff with interval 6, which counts whole months between two dates from their year
 * and month alone, ignoring the days. The count is negative when the second date is earlier.
 * Interval codes 0, 5, 7 and -1 are refused with an exception that gives the code.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/util/Classes.h"
#include "platform/util/Nutil.h"

namespace {

struct MonthCase {
    const char* from;
    const char* to;
    int64_t months;
};

}  // namespace

// A single day from 31/01 to 01/02 counts 1 month, while all of March counts 0.
TEST(NutilTimeStampDiff, CountsMonthsBetweenCompetencesIgnoringDays) {
    const std::vector<MonthCase> cases = {
        {"01/01/2025", "31/12/2025", 11}, {"15/01/2025", "14/01/2026", 12}, {"31/01/2025", "01/02/2025", 1},
        {"01/03/2025", "31/03/2025", 0},  {"01/11/2024", "31/10/2025", 11}, {"01/12/2025", "01/01/2025", -11},
    };
    for (const MonthCase& c : cases)
        EXPECT_EQ(Nutil::TimeStampDiff(6, StrToDate(c.from), StrToDate(c.to)), c.months) << c.from << " - " << c.to;
}

TEST(NutilTimeStampDiff, OtherIntervalsAreRefusedByCode) {
    for (const int interval : {0, 5, 7, -1}) {
        try {
            Nutil::TimeStampDiff(interval, 0, 31);
            ADD_FAILURE() << interval;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "Intervalo não suportado em TimeStampDiff: " + std::to_string(interval));
        }
    }
}
