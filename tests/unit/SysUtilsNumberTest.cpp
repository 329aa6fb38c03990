/*
 * Checks integer and float conversion to and from text under the default settings. It covers
 * integer parsing and its range limits, float parsing with a comma as decimal separator, and
 * FloatToStr's general format with its exponents. It also checks two rounding functions with
 * different rules for halves, and round trips at the ends of the double range. Failures raise
 * EConvertError with a message that quotes the input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/util/Classes.h"
#include "platform/util/SysUtils.h"

TEST(SysUtilsNumber, IntToStr) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-1234567), "-1234567");
    // The minimum int64 has no positive counterpart in int64, so its text must come out whole.
    EXPECT_EQ(IntToStr(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
}

TEST(SysUtilsNumber, ReadsIntegers) {
    EXPECT_EQ(StrToInt(" 42 "), 42);
    EXPECT_EQ(StrToInt("-7"), -7);
    EXPECT_EQ(StrToInt("+7"), 7);
    EXPECT_EQ(StrToInt64("9223372036854775807"), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(StrToInt64("-9223372036854775808"), std::numeric_limits<int64_t>::min());
    // StrToInt64 reads past the 32-bit range, whereas StrToInt refuses the same text below.
    EXPECT_EQ(StrToInt64("2147483648"), 2147483648LL);
    EXPECT_EQ(StrToIntDef("12", 5), 12);
    EXPECT_EQ(StrToIntDef("x", 5), 5);
}

TEST(SysUtilsNumber, RejectsWhatIsNotAnInteger) {
    // Refused: blanks, letters or decimals inside the number, repeated or lone signs, inner
    // blanks, and one past the int64 maximum.
    for (const char* text : {"", " ", "abc", "12a", "1.0", "1,0", "--1", "+", "1 2", "9223372036854775808"}) {
        int64_t value = 0;
        EXPECT_FALSE(TryStrToInt64(text, value)) << text;
    }
    // 2147483648 is one past the 32-bit maximum.
    EXPECT_THROW(StrToInt("2147483648"), EConvertError);
    try {
        StrToInt("abc");
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'abc' não é um valor inteiro válido");
    }
}

TEST(SysUtilsNumber, ReadsFloatsWithTheLocaleDecimalSeparator) {
    struct Case {
        const char* text;
        double value;
    };
    // Exponents take e or E, and the mantissa may lack digits on one side of the comma but not on
    // both.
    const Case cases[] = {{"1,5", 1.5}, {" -2,25 ", -2.25}, {"1e3", 1000}, {"1,5E-2", 0.015},
                          {",5", 0.5},  {"5,", 5},          {"+3", 3},     {"0", 0}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(StrToFloat(c.text), c.value) << c.text;
}

TEST(SysUtilsNumber, RejectsWhatIsNotAFloat) {
    // With a comma as decimal separator, 1.5 and the grouped 1.000,5 fail. 1e999 is past the
    // largest double and is refused.
    for (const char* text : {"", "abc", "1.5", "1.000,5", "1e", "1e+", "--1", ",", "1,5,", "e5", "1e999"}) {
        double value = 0;
        EXPECT_FALSE(TryStrToFloat(text, value)) << text;
    }
    try {
        StrToFloat("1.5");
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'1.5' não é um valor de ponto flutuante válido");
    }
}

TEST(SysUtilsNumber, FloatToStrUsesGeneralFormat) {
    struct Case {
        double value;
        const char* text;
    };
    // 1e20 and 1.5e-10 take exponent form, while 999999999999999 (15 digits) stays plain.
    // 123456789012345680 is cut to 15 significant digits with the last rounded up, giving
    // 1,23456789012346E17.
    const Case cases[] = {
        {1234.5, "1234,5"},     {0.1, "0,1"},           {-2, "-2"},
        {0, "0"},               {1.0 / 3, "0,333333333333333"}, {0.0001, "0,0001"},
        {1.5e-10, "1,5E-10"},   {1e20, "1E20"},         {123456789012345680.0, "1,23456789012346E17"},
        {999999999999999.0, "999999999999999"},
    };
    for (const Case& c : cases) EXPECT_EQ(FloatToStr(c.value), c.text) << c.value;
    EXPECT_EQ(FloatToStr(std::numeric_limits<double>::infinity()), "INF");
    EXPECT_EQ(FloatToStr(std::nan("")), "NAN");
}

TEST(SysUtilsNumber, RoundTakesHalvesToEven) {
    struct Case {
        double value;
        int64_t rounded;
    };
    const Case cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {-2.6, -3}};
    for (const Case& c : cases) EXPECT_EQ(Round(c.value), c.rounded) << c.value;
    EXPECT_THROW(Round(std::nan("")), Exception);
    EXPECT_THROW(Round(1e19), Exception);
}

namespace {

// digits is the power of ten to round at: -2 keeps two decimals and 2 rounds to hundreds, as 1250
// to 1300. Halves go away from zero on either side.
TEST(SysUtilsSimpleRoundTo, RoundsHalvesAwayFromZeroOnTheBinaryValue) {
    struct Case {
        double value;
        int digits;
        double expected;
    };
    const std::vector<Case> cases = {
        {1.2345, -2, 1.23},    {1.235, -2, 1.24},     {2.5, 0, 3},        {-2.5, 0, -3},
        {-1.2355, -3, -1.236}, {1234, 2, 1200},       {1250, 2, 1300},    {0.00004999, -4, 0},
        {-1250, 2, -1300},      {7, 0, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " at " + std::to_string(c.digits));
        EXPECT_DOUBLE_EQ(SimpleRoundTo(c.value, c.digits), c.expected);
    }
    // With no digits given, it rounds to two decimals.
    EXPECT_DOUBLE_EQ(SimpleRoundTo(3.14159), 3.14);
}

TEST(SysUtilsStrToFloatDef, FallsBackForTextThatIsNoNumber) {
    // Any text that StrToFloat would refuse, empty and dot-grouped text included, yields the
    // default instead of throwing.
    EXPECT_EQ(StrToFloatDef("12,5", -1), 12.5);
    EXPECT_EQ(StrToFloatDef(" -3 ", -1), -3);
    EXPECT_EQ(StrToFloatDef("", -1), -1);
    EXPECT_EQ(StrToFloatDef("1.234,5", -1), -1);
    EXPECT_EQ(StrToFloatDef("abc", 0), 0);
}

}  // namespace

// Each value goes through FloatToStr and back within a relative 1e-14. Rounded to 15 digits, the
// maximum would read 1,79769313486232E308, which is past the largest double. The test shows it
// printed with 17 digits instead, so it reads back.
TEST(SysUtilsNumber, FloatToStrReadsBackAtTheEndsOfTheRange) {
    const double max = std::numeric_limits<double>::max();
    for (double value : {max, -max, std::nextafter(max, 0.0), -std::nextafter(max, 0.0), 1.79769313486231e308,
                         std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::min()}) {
        double back = 0;
        ASSERT_TRUE(TryStrToFloat(FloatToStr(value), back)) << FloatToStr(value);
        EXPECT_NEAR(back, value, std::fabs(value) * 1e-14) << FloatToStr(value);
    }
    EXPECT_EQ(FloatToStr(-max), "-1,7976931348623157E308");
    EXPECT_EQ(FloatToStr(1.79769313486231e308), "1,79769313486231E308");
}
