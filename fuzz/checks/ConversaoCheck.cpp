#include <cmath>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "platform/util/Classes.h"
#include "platform/util/SysUtils.h"

// Text read as a date, a date and time, an ISO date, an integer or a float is written back by
// the platform and reads back to the same value; the input's first eight bytes, taken as a
// double, print as text that reads back and decode as a date or are refused by EConvertError.

namespace VlumFuzz {

namespace {

void CheckValue(double value, std::string_view input) {
    double back = 0;
    if (!std::isnan(value) && !std::isinf(value)) {
        Require(TryStrToFloat(FloatToStr(value), back), "FloatToStr reads back: " + FloatToStr(value), input);
        Require(std::fabs(back - value) <= std::fabs(value) * 1e-14, "FloatToStr keeps the value", input);
    }
    int year = 0, month = 0, day = 0;
    try {
        DecodeDate(value, year, month, day);
    } catch (const EConvertError&) {
        return;
    }
    Require(IsValidDate(year, month, day), "decodes to a valid date", input);
    // the day of the value rounded to the millisecond, counted toward zero
    Require(EncodeDate(year, month, day) == std::trunc(std::round(value * 86400000.0) / 86400000.0),
            "the date is the value's day", input);
    TDateTime iso = 0;
    Require(TryISOToDate(DateToISO(value), iso), "DateToISO reads back: " + DateToISO(value), input);
    Require(DateToISO(iso) == DateToISO(value), "DateToISO is stable", input);
}

void CheckText(const std::string& text, std::string_view input) {
    TDateTime date = 0;
    if (TryStrToDate(text, date)) Require(StrToDate(DateToStr(date)) == date, "date reads back: " + text, input);
    try {
        const TDateTime moment = StrToDateTime(text);
        Require(StrToDateTime(DateTimeToStr(moment)) == moment, "date and time read back: " + text, input);
    } catch (const EConvertError&) {
    }
    if (TryISOToDate(text, date)) {
        TDateTime again = 0;
        Require(TryISOToDate(DateToISO(date), again) && again == date, "ISO text reads back: " + text, input);
    }
    int64_t integer = 0;
    if (TryStrToInt64(text, integer)) Require(StrToInt64(IntToStr(integer)) == integer, "integer reads back", input);
    double number = 0;
    if (TryStrToFloat(text, number)) {
        double back = 0;
        Require(std::isfinite(number), "a float read from text is finite", input);
        Require(TryStrToFloat(FloatToStr(number), back) && std::fabs(back - number) <= std::fabs(number) * 1e-14,
                "float reads back: " + text, input);
    }
}

}  // namespace

void CheckConversao(std::string_view input) {
    CheckText(std::string(input), input);
    std::string_view rest = input;
    CheckValue(LeadingDouble(rest), input);
}

}  // namespace VlumFuzz
