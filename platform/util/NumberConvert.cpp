#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/util/Classes.h"
#include "platform/util/SysUtils.h"

// Conversions between numbers and text. Text is read with blanks allowed around it, an
// optional sign, and (for floating values) the locale's decimal separator; thousands
// separators are not accepted.

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Whether text[from..] is one or more digits and nothing else.
bool digitsToEnd(const std::string& text, size_t from) {
    if (from >= text.size()) return false;
    for (size_t i = from; i < text.size(); ++i)
        if (!isDigit(text[i])) return false;
    return true;
}

// Skips an optional sign at text[pos]; true when it is '-'.
bool skipSign(const std::string& text, size_t& pos) {
    if (pos >= text.size() || (text[pos] != '-' && text[pos] != '+')) return false;
    return text[pos++] == '-';
}

bool tryStrToInt(const std::string& text, int& value) {
    int64_t wide = 0;
    if (!TryStrToInt64(text, wide) || wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
        return false;
    value = static_cast<int>(wide);
    return true;
}

[[noreturn]] void raiseInvalidInteger(const std::string& text) {
    throw EConvertError(QuotedValue(text) + " não é um valor inteiro válido");
}

}  // namespace

std::string IntToStr(int64_t value) {
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

bool TryStrToInt64(const std::string& input, int64_t& value) {
    const std::string text = Trim(input);
    size_t first = 0;
    bool negative = skipSign(text, first);
    if (!digitsToEnd(text, first)) return false;
    uint64_t magnitude = 0;
    auto result = std::from_chars(text.data() + first, text.data() + text.size(), magnitude);
    if (result.ec != std::errc()) return false;
    uint64_t limit = static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + (negative ? 1 : 0);
    if (magnitude > limit) return false;
    value = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
    return true;
}

int64_t StrToInt64(const std::string& text) {
    int64_t value = 0;
    if (!TryStrToInt64(text, value)) raiseInvalidInteger(text);
    return value;
}

int StrToInt(const std::string& text) {
    int value = 0;
    if (!tryStrToInt(text, value)) raiseInvalidInteger(text);
    return value;
}

int StrToIntDef(const std::string& text, int fallback) {
    int value = 0;
    return tryStrToInt(text, value) ? value : fallback;
}

bool TryStrToFloat(const std::string& input, double& value) {
    const std::string text = Trim(input);
    // Rewritten into the form from_chars reads: '.' as the decimal point, no '+' signs.
    std::string plain;
    plain.reserve(text.size());
    size_t i = 0;
    if (skipSign(text, i)) plain += '-';
    size_t mantissaDigits = 0;
    for (; i < text.size() && isDigit(text[i]); ++i, ++mantissaDigits) plain += text[i];
    if (i < text.size() && text[i] == FormatSettings().DecimalSeparator) {
        plain += '.';
        for (++i; i < text.size() && isDigit(text[i]); ++i, ++mantissaDigits) plain += text[i];
    }
    if (mantissaDigits == 0) return false;
    if (i < text.size()) {
        if (text[i] != 'e' && text[i] != 'E') return false;
        plain += 'e';
        ++i;
        if (skipSign(text, i)) plain += '-';
        if (!digitsToEnd(text, i)) return false;
        plain.append(text, i);
    }
    double parsed = 0;
    auto result = std::from_chars(plain.data(), plain.data() + plain.size(), parsed);
    if (result.ec != std::errc() || result.ptr != plain.data() + plain.size()) return false;
    value = parsed;
    return true;
}

double StrToFloat(const std::string& text) {
    double value = 0;
    if (!TryStrToFloat(text, value)) throw EConvertError(QuotedValue(text) + " não é um valor de ponto flutuante válido");
    return value;
}

// General format with up to 15 significant digits: fixed notation unless the exponent is
// below -4 or reaches 15, then "1,5E-10" / "1E20" (no '+', no leading zeros in the exponent).
std::string FloatToStr(double value) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (value == 0) return "0";
    // Near the largest double, 15 digits round up past it and the text would not read back:
    // those few values print with 17.
    constexpr double LargestAt15Digits = 1.79769313486231e308;
    const int digits = std::fabs(value) > LargestAt15Digits ? 17 : 15;
    char buffer[32];
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits).ptr;
    std::string text;
    text.reserve(24);
    for (const char* p = buffer; p < end; ++p) {
        if (*p == '.') {
            text += FormatSettings().DecimalSeparator;
        } else if (*p == 'e') {
            // "e+20" / "e-05" from to_chars become "E20" / "E-5"
            text += 'E';
            if (*++p == '-') text += '-';
            for (++p; p + 1 < end && *p == '0';) ++p;
            text.append(p, end);
            break;
        } else {
            text += *p;
        }
    }
    return text;
}

double StrToFloatDef(const std::string& text, double fallback) {
    double value = 0;
    return TryStrToFloat(text, value) ? value : fallback;
}
