#include <cmath>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "platform/util/Classes.h"
#include "platform/util/SysUtils.h"

// Any mask formats any value or is refused with EConvertError; an empty mask gives FloatToStr;
// the texts of the fixed masks the reports use read back to the value rounded to the mask.

namespace VlumFuzz {

namespace {

std::string WithoutThousands(std::string text) {
    std::erase(text, FormatSettings().ThousandSeparator);
    return text;
}

void RequireReadsBack(const std::string& mask, double value, double step, std::string_view input) {
    const std::string text = FormatFloat(mask, value);
    double back = 0;
    Require(TryStrToFloat(WithoutThousands(text), back), mask + " gives " + text + ", which reads back", input);
    const double tolerance = step / 2 + std::fabs(value) * 1e-14;
    Require(std::fabs(back - value) <= tolerance, mask + " gives " + text + " for " + FloatToStr(value), input);
}

}  // namespace

void CheckFormatFloat(std::string_view input) {
    const double value = LeadingDouble(input);
    const std::string mask(input);
    try {
        const std::string text = FormatFloat(mask, value);
        if (mask.empty()) Require(text == FloatToStr(value), "empty mask gives FloatToStr", input);
    } catch (const EConvertError&) {
    }
    if (!std::isfinite(value) || std::fabs(value) >= 1e15) return;
    RequireReadsBack("0", value, 1, input);
    RequireReadsBack("0.000", value, 0.001, input);
    RequireReadsBack("#,##0.00", value, 0.01, input);
    RequireReadsBack("#,##0.00;-#,##0.00;0", value, 0.01, input);
}

}  // namespace VlumFuzz
