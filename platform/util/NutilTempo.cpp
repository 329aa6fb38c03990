/*
 * Formats an amount of seconds or minutes as hours text. WholeSeconds truncates the amount and
 * turns it into a range-checked int64 count of seconds. FormatHours then walks the mask and
 * replaces %h runs, %mm and %ss with fields taken from that count.
 */
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/util/Classes.h"
#include "platform/util/Nutil.h"

namespace Nutil {

namespace {

void AppendPadded(std::string& out, uint64_t value, size_t width) {
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    const size_t digits = static_cast<size_t>(end - buffer);
    // Pads up to the width but never cuts, so 100000 at width 5 prints all six digits.
    if (digits < width) out.append(width - digits, '0');
    out.append(buffer, end);
}

// Whole seconds (truncated toward zero) of an amount given in units of unitSeconds seconds.
int64_t WholeSeconds(double amount, int64_t unitSeconds) {
    // Kept below the int64 maximum (about 9.22e18), so a product that passes the double check also
    // fits the int64 multiplication below.
    constexpr double limit = 9.2e18;
    const double whole = std::trunc(amount);
    if (!std::isfinite(amount) || std::fabs(whole) * static_cast<double>(unitSeconds) >= limit)
        throw EConvertError("'" + FloatToStr(amount) + "' não é uma quantidade de tempo válida");
    return static_cast<int64_t>(whole) * unitSeconds;
}

// Counts the run of c at mask[from..].
size_t RunLength(const std::string& mask, size_t from, char c) {
    size_t end = from;
    while (end < mask.size() && mask[end] == c) ++end;
    return end - from;
}

std::string FormatHours(int64_t totalSeconds, const std::string& mask) {
    // Negating in unsigned arithmetic gives the right magnitude even for the most negative int64.
    const uint64_t magnitude = totalSeconds < 0 ? 0 - static_cast<uint64_t>(totalSeconds) : totalSeconds;
    std::string text;
    text.reserve(mask.size() + 8);
    // The sign goes before everything the mask produces, literal characters included.
    if (totalSeconds < 0) text += '-';
    for (size_t i = 0; i < mask.size();) {
        if (mask[i] == '%') {
            if (const size_t hs = RunLength(mask, i + 1, 'h')) {
                AppendPadded(text, magnitude / 3600, hs);
                i += 1 + hs;
                continue;
            }
            if (mask.compare(i + 1, 2, "mm") == 0) {
                // Minutes within the hour: for 5459 s, 5459 / 60 = 90 and 90 % 60 = 30.
                AppendPadded(text, magnitude / 60 % 60, 2);
                i += 3;
                continue;
            }
            if (mask.compare(i + 1, 2, "ss") == 0) {
                AppendPadded(text, magnitude % 60, 2);
                i += 3;
                continue;
            }
        }
        // A '%' not followed by h, mm or ss is copied as a plain character.
        text += mask[i++];
    }
    return text;
}

}  // namespace

std::string ConverteSegundoEmHoraStr(double seconds, bool, const std::string& mask) {
    return FormatHours(WholeSeconds(seconds, 1), mask);
}

std::string ConverteMinutoEmHoraStr(double minutes, bool, const std::string& mask, bool) {
    return FormatHours(WholeSeconds(minutes, 60), mask);
}

}  // namespace Nutil
