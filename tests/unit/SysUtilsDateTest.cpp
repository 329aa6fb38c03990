/*
 * Checks the date and time helpers over a TDateTime whose integer part counts days from 30/12/1899
 * and whose fraction is the time of day. The tests cover encoding and decoding, validation, month
 * arithmetic, the clock, formatting with the default short date and Portuguese names, and parsing
 * of short-date and ISO text. They also check that values outside years 1 to 9999 are refused. The
 * shared Sample, Tuesday 05/03/2024 14:07:09.045, feeds the decode, format and ISO tests, and no
 * test changes the format settings.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <tuple>
#include <vector>

#include "platform/util/Classes.h"
#include "platform/util/SysUtils.h"

namespace {

// Tuesday, 05/03/2024 14:07:09.045
const TDateTime Sample = EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 45);

}  // namespace

// Day 0 is 30/12/1899, so 01/01/1900 is 2. 29/02/2024 is one below 01/03/2024 (45351 against
// 45352), and dates before the epoch go negative, down to 01/01/0001.
TEST(SysUtilsDate, EncodesDaysSince30December1899) {
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
    EXPECT_EQ(EncodeDate(1900, 1, 1), 2);
    EXPECT_EQ(EncodeDate(2024, 3, 1), 45352);
    EXPECT_EQ(EncodeDate(1, 1, 1), -693593);
    EXPECT_EQ(EncodeDate(2024, 2, 29), 45351);
}

// The triples are a 29 February in a common year, a 31st in a 30-day month, months 13 and 0, year
// 0 and day 0. The check and the encoder must agree, and the encoder throws EConvertError instead
// of rolling the date over.
TEST(SysUtilsDate, RejectsInvalidDates) {
    for (auto [y, m, d] : {std::tuple{2023, 2, 29}, {2024, 4, 31}, {2024, 13, 1}, {2024, 0, 1}, {0, 1, 1}, {2024, 1, 0}}) {
        EXPECT_FALSE(IsValidDate(y, m, d)) << y << "-" << m << "-" << d;
        EXPECT_THROW(EncodeDate(y, m, d), EConvertError);
    }
    // 2024 is a leap year, but 1900 is not, being a century year not divisible by 400.
    EXPECT_EQ(DaysInAMonth(2024, 2), 29);
    EXPECT_EQ(DaysInAMonth(1900, 2), 28);
}

TEST(SysUtilsDate, DecodeReversesEncode) {
    // Walks every day from 01/01/1899 to 01/01/2101, across the epoch and the common years 1900
    // and 2100. The 0.75 fraction (18:00) checks that a time never shifts the decoded day. ASSERT
    // stops at the first mismatch instead of reporting some 74000 of them.
    for (TDateTime day = EncodeDate(1899, 1, 1); day <= EncodeDate(2101, 1, 1); day += 1) {
        int y, m, d;
        DecodeDate(ComposeDateTime(day, 0.75), y, m, d);
        ASSERT_EQ(EncodeDate(y, m, d), day);
    }
}

TEST(SysUtilsDate, TimeIsTheFractionOfTheDay) {
    // Half a day is 0.5, and Sample's 14:07:09.045 comes back as the same four parts although it
    // is stored as a binary fraction.
    EXPECT_DOUBLE_EQ(EncodeTime(12, 0, 0, 0), 0.5);
    int h, n, s, z;
    DecodeTime(Sample, h, n, s, z);
    EXPECT_EQ(std::tuple(h, n, s, z), std::tuple(14, 7, 9, 45));
    // before 1899 the time still counts forward: -1.25 is 29/12/1899 06:00
    DecodeTime(-1.25, h, n, s, z);
    EXPECT_EQ(std::tuple(h, n, s, z), std::tuple(6, 0, 0, 0));
    EXPECT_EQ(DateToStr(-1.25), "29/12/1899");
    // For a negative date the time counts away from zero: -1 with 0.25 gives -1.25, not -0.75.
    EXPECT_EQ(ComposeDateTime(-1, 0.25), -1.25);
    // Hours run 0 to 23 and minutes 0 to 59, so 24:00 is not accepted as the end of a day.
    EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
    EXPECT_THROW(EncodeTime(0, 60, 0, 0), EConvertError);
}

// The day is clamped to the length of the target month: 31/01 plus one month is 28/02 in 2023 and
// 29/02 in 2024. Minus 13 months from 15/01/2024 crosses into 15/12/2022, and zero months returns
// the date unchanged.
TEST(SysUtilsDate, IncMonthClampsTheDayAndKeepsTheTime) {
    struct Case {
        TDateTime from;
        int months;
        TDateTime to;
    };
    const Case cases[] = {
        {EncodeDate(2023, 1, 31), 1, EncodeDate(2023, 2, 28)},  {EncodeDate(2024, 1, 31), 1, EncodeDate(2024, 2, 29)},
        {EncodeDate(2024, 3, 31), -1, EncodeDate(2024, 2, 29)}, {EncodeDate(2024, 11, 15), 3, EncodeDate(2025, 2, 15)},
        {EncodeDate(2024, 1, 15), -13, EncodeDate(2022, 12, 15)}, {EncodeDate(2024, 5, 31), 0, EncodeDate(2024, 5, 31)},
    };
    for (const Case& c : cases) EXPECT_EQ(IncMonth(c.from, c.months), c.to) << DateToStr(c.from) << " " << c.months;
    // With no count IncMonth moves one month, and the 0.4375 fraction (10:30) comes through while
    // the day is clamped.
    EXPECT_DOUBLE_EQ(IncMonth(EncodeDate(2024, 1, 31) + 0.4375), EncodeDate(2024, 2, 29) + 0.4375);
}

TEST(SysUtilsDate, NowIsTodayPlusTheTime) {
    TDateTime today = Date(), now = Now();
    // Date() carries no fraction, and the 2020 bound only checks that the clock gave a plausible
    // present day.
    EXPECT_EQ(today, std::trunc(today));
    EXPECT_GT(today, EncodeDate(2020, 1, 1));
    EXPECT_GE(now - today, 0);
    EXPECT_LT(now - today, 1.0 + 1e-6);  // Date() and Now() may straddle midnight
}

TEST(SysUtilsDate, FormatDateTimeCodes) {
    struct Case {
        const char* format;
        const char* text;
    };
    // Each code is checked on Sample. A single letter drops the leading zero, yy keeps the last
    // two digits of the year, and codes read in any case. mm after hh means minutes. ddd and mmm
    // give the short Portuguese names, dddd and mmmm the long ones. Quoted text is literal and [x]
    // passes through. ddddd is the short date, dddddd the long date, c the date with hh:nn:ss and
    // t hh:nn.
    const Case cases[] = {
        {"dd/mm/yyyy", "05/03/2024"},
        {"d/m/yy", "5/3/24"},
        {"mm/yyyy", "03/2024"},
        {"mm/yy", "03/24"},
        {"mmyyyy", "032024"},
        {"yyyy", "2024"},
        {"MM/YYYY", "03/2024"},
        {"ddd, dddd", "ter, terça-feira"},
        {"mmm mmmm", "mar março"},
        {"hh:nn:ss", "14:07:09"},
        {"hh:mm", "14:07"},
        {"h:n:s", "14:7:9"},
        {"z zzz", "45 045"},
        {"dd 'de' mmmm", "05 de março"},
        {"\"dia\" d, hh'h'", "dia 5, 14h"},
        {"yyyy-mm-dd [x]", "2024-03-05 [x]"},
        {"ddddd", "05/03/2024"},
        {"dddddd", "terça-feira, 5 de março de 2024"},
        {"c", "05/03/2024 14:07:09"},
        {"t", "14:07"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatDateTime(c.format, Sample), c.text) << c.format;
}

TEST(SysUtilsDate, DateToStrAndDateTimeToStr) {
    EXPECT_EQ(DateToStr(Sample), "05/03/2024");
    EXPECT_EQ(DateTimeToStr(Sample), "05/03/2024 14:07:09");
    // Without a time fraction DateTimeToStr leaves the time out instead of printing 00:00:00.
    EXPECT_EQ(DateTimeToStr(EncodeDate(2024, 3, 5)), "05/03/2024");
}

TEST(SysUtilsDate, StrToDateReadsTheShortDateForm) {
    struct Case {
        const char* text;
        TDateTime value;
    };
    // Day and month may drop their leading zero, and blanks around the text are trimmed. A
    // two-digit year below 50 is read in the 2000s and 50 in the 1900s: 49 gives 2049, 50 gives
    // 1950.
    const Case cases[] = {
        {"05/03/2024", EncodeDate(2024, 3, 5)}, {" 5/3/2024 ", EncodeDate(2024, 3, 5)},
        {"05/03/24", EncodeDate(2024, 3, 5)},   {"05/03/49", EncodeDate(2049, 3, 5)},
        {"05/03/50", EncodeDate(1950, 3, 5)},   {"29/02/2024", EncodeDate(2024, 2, 29)},
        {"01/01/0001", EncodeDate(1, 1, 1)},
    };
    for (const Case& c : cases) EXPECT_EQ(StrToDate(c.text), c.value) << c.text;
    int year, month, day;
    // The expected year comes from Date() at run time, so the case holds in any year.
    DecodeDate(Date(), year, month, day);
    EXPECT_EQ(StrToDate("05/03"), EncodeDate(year, 3, 5));  // no year: the current one
}

TEST(SysUtilsDate, StrToDateRejectsWhatIsNotADate) {
    // TryStrToDate returns false without throwing for each of these. They are empty or blank text,
    // impossible days, the wrong separator or order, a trailing time, letters, a five-digit year,
    // an empty part, and a missing year after the last separator.
    for (const char* text : {"", "   ", "31/02/2024", "05/13/2024", "05-03-2024", "05/03/2024 10:00", "aa/bb/cccc",
                             "05/03/20245", "5//2024", "05/03/", "2024-03-05"}) {
        TDateTime value = 0;
        EXPECT_FALSE(TryStrToDate(text, value)) << text;
    }
    try {
        StrToDate("31/02/2024");
        FAIL();
    } catch (const EConvertError& e) {
        // The message quotes the input text as given.
        EXPECT_EQ(e.Message(), "'31/02/2024' não é uma data válida");
    }
}

TEST(SysUtilsDate, IsoText) {
    // DateToISO writes the time only when there is one, and milliseconds only when they are
    // non-zero.
    EXPECT_EQ(DateToISO(EncodeDate(2024, 3, 5)), "2024-03-05");
    EXPECT_EQ(DateToISO(EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 0)), "2024-03-05 14:07:09");
    EXPECT_EQ(DateToISO(Sample), "2024-03-05 14:07:09.045");

    struct Case {
        const char* text;
        TDateTime value;
    };
    const TDateTime day = EncodeDate(2024, 3, 5);
    // A blank or a T may join date and time, and seconds may be left out. A fraction of any length
    // is accepted, but only milliseconds count: .5 is 500 ms, and .045999 is cut to 045, which is
    // Sample, not rounded to 046.
    const Case cases[] = {
        {"2024-03-05", day},
        {"2024-03-05 14:07:09", day + EncodeTime(14, 7, 9, 0)},
        {"2024-03-05T14:07:09", day + EncodeTime(14, 7, 9, 0)},
        {"2024-03-05 14:07", day + EncodeTime(14, 7, 0, 0)},
        {"2024-03-05 14:07:09.5", day + EncodeTime(14, 7, 9, 500)},
        {"2024-03-05 14:07:09.045999", Sample},
    };
    for (const Case& c : cases) {
        TDateTime value = 0;
        EXPECT_TRUE(TryISOToDate(c.text, value)) << c.text;
        EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    }
    // Refused: an unpadded month and day, 30 February, hour 24, characters before or after the
    // text, the short-date form, a dot with no digits, and an hour with no minutes.
    for (const char* text : {"", "2024-3-5", "2024-02-30", "2024-03-05 24:00:00", "2024-03-05x", "05/03/2024",
                             "2024-03-05 14:07:09.", "2024-03-05 14", " 2024-03-05"}) {
        TDateTime value = 0;
        EXPECT_FALSE(TryISOToDate(text, value)) << text;
    }
}

TEST(SysUtilsDate, ValuesOutsideTheCalendarAreRefusedByName) {
    const double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        TDateTime value;
        const char* message;
    };
    const Case cases[] = {
        {std::nan(""), "'NAN' não é uma data e hora válida"},
        {infinity, "'INF' não é uma data e hora válida"},
        {-infinity, "'-INF' não é uma data e hora válida"},
        {2e11, "'200000000000' não é uma data e hora válida"},
        {-2e11, "'-200000000000' não é uma data e hora válida"},
        {EncodeDate(9999, 12, 31) + 1, "'2958466' não é uma data e hora válida"},
        {EncodeDate(1, 1, 1) - 1, "'-693594' não é uma data e hora válida"},
    };
    for (const Case& c : cases) {
        int a, b, d, e;
        // Each of the five calls decodes the value and must throw with the same message. A call
        // that returns reaches ADD_FAILURE, which names the case.
        for (const auto& call : std::vector<std::function<void()>>{
                 [&] { DecodeDate(c.value, a, b, d); },
                 [&] { DecodeTime(c.value, a, b, d, e); },
                 [&] { FormatDateTime("dd/mm/yyyy hh:nn", c.value); },
                 [&] { DateToISO(c.value); },
                 [&] { IncMonth(c.value, 1); },
             }) {
            try {
                call();
                ADD_FAILURE() << c.message;
            } catch (const EConvertError& error) {
                EXPECT_EQ(error.Message(), c.message);
            }
        }
    }
}

TEST(SysUtilsDate, TheFirstAndLastDatesDecode) {
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn:ss.zzz", EncodeDate(1, 1, 1)), "01/01/0001 00:00:00.000");
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn:ss.zzz", ComposeDateTime(EncodeDate(1, 1, 1), 0.5)),
              "01/01/0001 12:00:00.000");
    // The last millisecond of 9999 decodes as 23:59:59.999 and is not rounded up into a day past
    // the range.
    const TDateTime last = EncodeDate(9999, 12, 31) + EncodeTime(23, 59, 59, 999);
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn:ss.zzz", last), "31/12/9999 23:59:59.999");
    EXPECT_EQ(DateToISO(last), "9999-12-31 23:59:59.999");
    EXPECT_EQ(DateToISO(EncodeDate(1, 1, 1)), "0001-01-01");
    // One month past 01/12/9999 would fall in year 10000, beyond the last date that can be
    // encoded, so IncMonth throws.
    EXPECT_THROW(IncMonth(EncodeDate(9999, 12, 1), 1), EConvertError);
}
