/*
 * Checks that number and date conversion follow the shared FormatSettings(). The separators and
 * the short date order shape both the text produced and what parsing accepts. Each test changes
 * the settings and relies on the fixture to restore them.
 */
#include <gtest/gtest.h>

#include "platform/util/Classes.h"
#include "platform/util/SysUtils.h"

// The helpers read separators, orders and names from FormatSettings(); each test changes it
// and the fixture puts the Brazilian defaults back.
class SysUtilsLocale : public ::testing::Test {
protected:
    void TearDown() override { FormatSettings() = TFormatSettings{}; }
};

TEST_F(SysUtilsLocale, DefaultsAreBrazilian) {
    const TFormatSettings& settings = FormatSettings();
    EXPECT_EQ(settings.DecimalSeparator, ',');
    EXPECT_EQ(settings.ThousandSeparator, '.');
    EXPECT_EQ(settings.ShortDateFormat, "dd/mm/yyyy");
    // ShortMonthNames is indexed from 0, so index 2 is March.
    EXPECT_EQ(settings.ShortMonthNames[2], "mar");
}

TEST_F(SysUtilsLocale, NumbersFollowTheSeparators) {
    FormatSettings().DecimalSeparator = '.';
    FormatSettings().ThousandSeparator = ',';
    EXPECT_EQ(FormatFloat("#,##0.00", 1234.5), "1,234.50");
    EXPECT_EQ(FloatToStr(0.5), "0.5");
    EXPECT_DOUBLE_EQ(StrToFloat("2.5"), 2.5);
    double value = 0;
    // Once the decimal separator is a dot, a comma is no longer read as one.
    EXPECT_FALSE(TryStrToFloat("2,5", value));
}

TEST_F(SysUtilsLocale, DatesFollowTheSeparatorsAndOrder) {
    FormatSettings().DateSeparator = '-';
    FormatSettings().TimeSeparator = '.';
    FormatSettings().ShortDateFormat = "yyyy/mm/dd";
    TDateTime value = EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 0, 0);
    // The / and : in a format stand for DateSeparator and TimeSeparator, not for themselves.
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn", value), "05-03-2024 14.07");
    EXPECT_EQ(DateToStr(value), "2024-03-05");
    EXPECT_EQ(StrToDate("2024-3-5"), EncodeDate(2024, 3, 5));
    // Parsing follows both the order in ShortDateFormat and DateSeparator, so the default text is
    // refused.
    EXPECT_THROW(StrToDate("05/03/2024"), EConvertError);

    FormatSettings().ShortDateFormat = "mm/dd/yyyy";
    // The separator in the text is still DateSeparator even though the format shows /, and 24
    // expands to 2024.
    EXPECT_EQ(StrToDate("3-5-24"), EncodeDate(2024, 3, 5));
}
