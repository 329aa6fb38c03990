/*
 * Rounds a non-negative double by working on its 15-digit decimal text instead of binary
 * arithmetic. The digit string is cut at the rounding point and carried by hand, then split into
 * integer and decimal text.
 */
#include "platform/util/DecimalRounding.h"

#include <charconv>

namespace {

constexpr int SignificantDigits = 15;

}  // namespace

RoundedDigits roundDigits(double magnitude, int decimals) {
    RoundedDigits result;
    // All the digits of round(magnitude * 10^decimals), most significant first.
    std::string scaled;
    if (magnitude != 0) {
        char buffer[32];
        auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific,
                                 SignificantDigits - 1).ptr;
        std::string significant;
        const char* p = buffer;
        for (; *p != 'e'; ++p)
            if (*p != '.') significant += *p;
        int exponent = 0;
        std::from_chars(p + 1 + (p[1] == '+'), end, exponent);
        // For 1.005 at 2 decimals the exponent is 0 and keep is 3. The digits 100500000000000 are
        // cut to 100, and the 5 after them rounds that up to 101.
        int keep = exponent + 1 + decimals;  // digits of significant left of the rounding point
        if (keep >= SignificantDigits) {
            scaled = significant + std::string(keep - SignificantDigits, '0');
        } else if (keep >= 0) {
            scaled = significant.substr(0, keep);
            if (significant[keep] >= '5') {
                size_t i = scaled.size();
                while (i > 0 && scaled[i - 1] == '9') scaled[--i] = '0';
                // A carry through all nines adds a leading digit: 999.5 at 0 decimals becomes
                // 1000.
                if (i == 0) scaled.insert(scaled.begin(), '1');
                else ++scaled[i - 1];
            }
        }
    }
    size_t decimalCount = static_cast<size_t>(decimals);
    // Pads small or zero results. With 0.004 at 2 decimals keep is 0 and nothing is kept, so
    // padding gives "00" with an empty integer part.
    if (scaled.size() < decimalCount) scaled.insert(0, decimalCount - scaled.size(), '0');
    result.integer = scaled.substr(0, scaled.size() - decimalCount);
    result.decimals = scaled.substr(scaled.size() - decimalCount);
    return result;
}
