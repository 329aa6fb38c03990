/*
 * Checks how second and minute amounts are written as hours by a mask. A run of h's pads the hours
 * to at least that many digits but never cuts longer hours, %mm and %ss give two-digit minutes and
 * seconds, and other characters are copied. Fractions are cut toward zero. A negative amount puts
 * its sign before the hours, unless it cuts to zero. Not-a-number, infinite and too-large amounts
 * raise EConvertError.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/util/Classes.h"
#include "platform/util/Nutil.h"

namespace {

struct HourCase {
    const char* name;
    double amount;
    const char* mask;
    const char* expected;
};

// "%h:%mm" shows 5459 seconds as 1:30. The 59 seconds left out do not round the minutes up.
TEST(NutilConverteSegundoEmHoraStr, FormatsWholeSecondsByMask) {
    const std::vector<HourCase> cases = {
        {"zero with seconds", 0, "%h:%mm:%ss", "0:00:00"},
        {"zero without seconds", 0, "%h:%mm", "0:00"},
        {"zero, five hour digits", 0, "%hhhhh:%mm", "00000:00"},
        {"below one second", 0.9, "%h:%mm:%ss", "0:00:00"},
        {"hours minutes seconds", 5459, "%h:%mm:%ss", "1:30:59"},
        {"fraction truncated", 5459.99, "%h:%mm:%ss", "1:30:59"},
        {"seconds left out", 5459, "%h:%mm", "1:30"},
        {"hours grow past the h's", 36000, "%h:%mm:%ss", "10:00:00"},
        {"five hour digits padded", 5400, "%hhhhh:%mm", "00001:30"},
        {"over 99 999 hours never cut", 360000000, "%hhhhh:%mm", "100000:00"},
        {"negative: sign before the hours", -5400, "%hhhhh:%mm", "-00001:30"},
        {"negative below one second prints zero", -0.5, "%h:%mm:%ss", "0:00:00"},
        {"other characters copied", 3661, "%hh h %mm min %ss s", "01 h 01 min 01 s"},
    };
    for (const HourCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The second argument, true or false, gives the same text in every case.
        EXPECT_EQ(Nutil::ConverteSegundoEmHoraStr(c.amount, false, c.mask), c.expected);
        EXPECT_EQ(Nutil::ConverteSegundoEmHoraStr(c.amount, true, c.mask), c.expected);
    }
}

TEST(NutilConverteMinutoEmHoraStr, FormatsWholeMinutesByMask) {
    const std::vector<HourCase> cases = {
        {"zero", 0, "%hh:%mm", "00:00"},
        {"below one minute", 0.9, "%hh:%mm", "00:00"},
        {"fraction truncated", 61.7, "%hh:%mm", "01:01"},
        {"three hour digits", 135, "%hhh:%mm", "002:15"},
        {"over 99 999 hours never cut", 6000000, "%hhh:%mm", "100000:00"},
        {"negative", -61, "%hh:%mm", "-01:01"},
    };
    for (const HourCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Setting the second and fourth arguments both false or both true gives the same text.
        EXPECT_EQ(Nutil::ConverteMinutoEmHoraStr(c.amount, false, c.mask, false), c.expected);
        EXPECT_EQ(Nutil::ConverteMinutoEmHoraStr(c.amount, true, c.mask, true), c.expected);
    }
}

TEST(NutilConverteSegundoEmHoraStr, RaisesForAmountsThatAreNoTime) {
    EXPECT_THROW(Nutil::ConverteSegundoEmHoraStr(std::nan(""), false, "%h:%mm"), EConvertError);
    EXPECT_THROW(Nutil::ConverteSegundoEmHoraStr(INFINITY, false, "%h:%mm"), EConvertError);
    // 1e300 minutes is too large to give hours, so it raises like NaN and infinity.
    EXPECT_THROW(Nutil::ConverteMinutoEmHoraStr(1e300, false, "%hh:%mm", false), EConvertError);
}

}  // namespace
