/*
 * Checks FormatFloat masks under the default settings, where the decimal separator is a comma and
 * the thousand separator a dot. It covers digit placeholders, literal text, rounding, sections for
 * positive, negative and zero values, and the empty and scientific masks. Every case runs through
 * expectFormats, which reports the mask and the value on a failure.
 */
#include <gtest/gtest.h>

#include "platform/util/Classes.h"
#include "platform/util/SysUtils.h"

namespace {

struct MaskCase {
    const char* mask;
    double value;
    const char* text;
};

void expectFormats(std::initializer_list<MaskCase> cases) {
    for (const MaskCase& c : cases)
        EXPECT_EQ(FormatFloat(c.mask, c.value), c.text) << "mask " << c.mask << ", value " << c.value;
}

}  // namespace

TEST(SysUtilsFormatFloat, Placeholders) {
    // 0 forces a digit, while # prints one only when significant, so # alone prints nothing for
    // zero. A comma in the integer part turns on grouping by threes. Integer digits beyond those
    // in the mask are still printed, as 123 under 00.
    expectFormats({
        {"#,##0.00", 1234567.891, "1.234.567,89"},
        {"0000", 7, "0007"},
        {"00", 123, "123"},
        {"#", 1234.4, "1234"},
        {"#", 0, ""},
        {"#,##0", 0, "0"},
        {"0.###", 1.5, "1,5"},
        {"0.##", 1, "1"},
        {"0.0#", 1, "1,0"},
        {"#.##", 0.5, ",5"},
        {"#0.000", 33.33333, "33,333"},
        {"##,###,##0.00", 12345678.9, "12.345.678,90"},
        {"#,###,##0.00", 0.5, "0,50"},
        {"000,000", 5, "000.005"},
        {"0", 1e20, "100000000000000000000"},
    });
}

TEST(SysUtilsFormatFloat, LiteralText) {
    // % is literal and does not scale the value. A minus sign goes before the whole text, literals
    // included, so -5 gives -R$ 5,00. A dash between placeholders splits the digits: 1234 gives
    // 12-34.
    expectFormats({
        {"0.00%", 12.5, "12,50%"},
        {"'Total: '0", 7, "Total: 7"},
        {"\"nº \"000", 7, "nº 007"},
        {"00-00", 1234, "12-34"},
        {"R$ #,##0.00", -5, "-R$ 5,00"},
    });
}

TEST(SysUtilsFormatFloat, RoundsHalfAwayFromZeroOnTheDecimalValue) {
    // Rounding works on the value as decimal text, half away from zero. So 1.005 and 2.675, whose
    // doubles lie just below the half, still round up, and 999.999 carries into a new integer
    // digit.
    expectFormats({
        {"0.00", 0.125, "0,13"},
        {"0.00", 1.005, "1,01"},
        {"0.00", 2.675, "2,68"},
        {"0.00%", 12.345, "12,35%"},
        {"0", 2.5, "3"},
        {"0", -0.5, "-1"},
        {"#,##0", -1234.5, "-1.235"},
        {"0.00", 999.999, "1000,00"},
        {"#,##0", 999999.5, "1.000.000"},
        {"0.00", 0.0049, "0,00"},
    });
}

TEST(SysUtilsFormatFloat, Sections) {
    // The second section prints negatives without their sign, and the third prints zero. An empty
    // second section falls back to the first with a sign, and an empty third section falls back to
    // the first, as in the last case.
    expectFormats({
        {"#,##0.00;(#,##0.00)", -1234.5, "(1.234,50)"},
        {"#,##0.00;(#,##0.00)", 1234.5, "1.234,50"},
        {"#,##0.00;(#,##0.00)", 0, "0,00"},
        {"0.00;(0.00);'zero'", 0, "zero"},
        {"0.00;;'zero'", -2, "-2,00"},
        // a value that rounds to zero takes the zero section, without a sign
        {"0.00;(0.00);'zero'", -0.001, "zero"},
        {"0.00", -0.001, "0,00"},
        {"0;'x';", -0.3, "0"},
    });
}

TEST(SysUtilsFormatFloat, EmptyMaskGivesGeneralFormat) {
    // An empty mask gives the same general format as FloatToStr, with the locale decimal
    // separator.
    EXPECT_EQ(FormatFloat("", 1234.5), "1234,5");
    EXPECT_EQ(FormatFloat("", -0.25), "-0,25");
}

TEST(SysUtilsFormatFloat, ScientificMaskIsRejected) { EXPECT_THROW(FormatFloat("0.00E+00", 1), EConvertError); }
