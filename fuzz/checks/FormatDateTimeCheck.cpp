#include <cmath>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "platform/util/Classes.h"
#include "platform/util/SysUtils.h"

// Any format writes any value or the value is refused with EConvertError naming it; a value
// written to the millisecond reads back as the same text.

namespace VlumFuzz {

void CheckFormatDateTime(std::string_view input) {
    const double value = LeadingDouble(input);
    const std::string format(input);
    std::string full;
    try {
        full = FormatDateTime("yyyy-mm-dd hh:nn:ss.zzz", value);
    } catch (const EConvertError& refused) {
        Require(refused.Message() == "'" + FloatToStr(value) + "' não é uma data e hora válida",
                "refusal names the value: " + refused.Message(), input);
        return;
    }
    FormatDateTime(format, value);
    TDateTime back = 0;
    Require(TryISOToDate(full, back), "full text reads back: " + full, input);
    Require(FormatDateTime("yyyy-mm-dd hh:nn:ss.zzz", back) == full, "full text is stable: " + full, input);
    Require(FormatDateTime("dd/mm/yyyy", value) == DateToStr(value), "dd/mm/yyyy is DateToStr", input);
}

}  // namespace VlumFuzz
