/*
 * Checks the calendar helpers in SysUtils on TDateTime values, where the whole part counts days
 * and the fraction is the time of day. It covers date parts, month length, month start and end,
 * IncDay, MonthSpan and StrToDateTime, which reads day/month/year text with an optional time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/util/Classes.h"
#include "platform/util/SysUtils.h"

namespace {

// Builds a TDateTime by adding EncodeTime's day fraction to EncodeDate's whole day number.
TDateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int ms = 0) {
    return EncodeDate(year, month, day) + EncodeTime(hour, minute, second, ms);
}

TEST(SysUtilsCalendar, PartsOfADate) {
    const TDateTime value = At(2024, 2, 29, 18, 45);
    EXPECT_EQ(YearOf(value), 2024);
    EXPECT_EQ(MonthOf(value), 2);
    EXPECT_EQ(DayOf(value), 29);
    // 2024 is a leap year, so February has 29 days, against 28 in 2023.
    EXPECT_EQ(DaysInMonth(value), 29);
    EXPECT_EQ(DaysInMonth(At(2023, 2, 1)), 28);
    EXPECT_EQ(DaysInMonth(At(2024, 12, 31, 23, 59, 59, 999)), 31);
}

TEST(SysUtilsCalendar, MonthBoundaries) {
    struct Case {
        TDateTime value, start, end;
    };
    const std::vector<Case> cases = {
        {At(2024, 2, 10, 12), At(2024, 2, 1), At(2024, 2, 29, 23, 59, 59, 999)},
        {At(2023, 12, 31, 23, 59, 59, 999), At(2023, 12, 1), At(2023, 12, 31, 23, 59, 59, 999)},
        {At(2024, 4, 1), At(2024, 4, 1), At(2024, 4, 30, 23, 59, 59, 999)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(DateTimeToStr(c.value));
        EXPECT_EQ(StartOfTheMonth(c.value), c.start);
        // The end of a month is its last millisecond, a fraction that exact equality may miss, so
        // the value is compared as a double. The date string is checked too, so that rounding
        // cannot carry it into the next day.
        EXPECT_DOUBLE_EQ(EndOfTheMonth(c.value), c.end);
        EXPECT_EQ(DateToStr(EndOfTheMonth(c.value)), DateToStr(c.end));
    }
}

TEST(SysUtilsCalendar, IncDayKeepsTheTimeOfDay) {
    EXPECT_EQ(IncDay(At(2024, 2, 28, 6)), At(2024, 2, 29, 6));
    EXPECT_EQ(IncDay(At(2024, 3, 1, 6), -1), At(2024, 2, 29, 6));
    // Going 366 days from 2023-12-31 lands on 2024-12-31 only because 2024 has 366 days.
    EXPECT_EQ(IncDay(At(2023, 12, 31), 366), At(2024, 12, 31));
    // Before day zero the fraction still counts forward as the time of day, so one day after -1.25
    // is 0.25, not -0.25.
    EXPECT_EQ(IncDay(-1.25, 1), -0.25 + 0.5);  // 29/12/1899 06:00 to 30/12/1899 06:00
}

TEST(SysUtilsCalendar, MonthSpanIsDaysOverAnAverageMonth) {
    // MonthSpan divides the days between the dates by 30.4375, which is 365.25 / 12. Jan 1 to Dec
    // 30 2024 is 364 days, about 11.959 months.
    EXPECT_DOUBLE_EQ(MonthSpan(At(2024, 1, 1), At(2024, 12, 30)), 364 / 30.4375);
    EXPECT_GT(MonthSpan(At(2024, 1, 1), At(2024, 12, 31)), 11.958932238194);
    // The order of the dates does not matter: Mar 1 back to Jan 1 2024 is 31 + 29 = 60 days.
    EXPECT_DOUBLE_EQ(MonthSpan(At(2024, 3, 1), At(2024, 1, 1)), 60 / 30.4375);
    EXPECT_EQ(MonthSpan(At(2024, 3, 1), At(2024, 3, 1)), 0);
}

TEST(SysUtilsStrToDateTime, ReadsADateWithAnOptionalTime) {
    struct Case {
        const char* text;
        TDateTime expected;
    };
    const std::vector<Case> cases = {
        {"05/03/2024", At(2024, 3, 5)},
        {"05/03/2024 10:30", At(2024, 3, 5, 10, 30)},
        {" 5/3/24  7:05:09 ", At(2024, 3, 5, 7, 5, 9)},
        {"31/12/2023 23:59:59", At(2023, 12, 31, 23, 59, 59)},
    };
    // The day comes before the month, so "05/03/2024" is 5 March. Seconds are optional, leading
    // zeros and the century may be left out (24 gives 2024), and blanks around the text are
    // ignored.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(StrToDateTime(c.text), c.expected);
    }
    // Refused: empty text, an hour with no minutes, hour 24, minute 60, text after the time, 31
    // February, and a time with no date.
    for (const char* bad : {"", "05/03/2024 10", "05/03/2024 24:00", "05/03/2024 10:60", "05/03/2024 10:30:00x",
                            "31/02/2024 10:00", "10:30"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(StrToDateTime(bad), EConvertError);
    }
}

}  // namespace
