#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "platform/util/Classes.h"
#include "platform/util/DecimalRounding.h"
#include "platform/util/SysUtils.h"

// Number masks.
//   0        a digit, printed even when it is a leading or trailing zero
//   #        a digit, left out when it is a leading zero before the point or a trailing zero
//            after it
//   .        the decimal point (the first one counts), printed as the locale's DecimalSeparator
//            and only when decimals follow
//   ,        anywhere in the section: group the integer digits by thousands with the locale's
//            ThousandSeparator
//   "x" 'x'  literal text; any other character is copied as it is
//   ;        separates the sections positive;negative;zero. An absent or empty section falls
//            back to the first one; the first section prints negative values with a leading
//            "-", a negative section prints them as written.
// Integer digits beyond the placeholders go before the first placeholder. Scientific notation
// (E+ / E-) is not supported and raises EConvertError.
//
// Rounding (DecimalRounding.h): half away from zero on the value's 15 significant digits, so
// 1.005 gives "1,01". A value that rounds to zero uses the zero section and prints without a sign.

namespace {

// Length of the quoted literal starting at text[i] (quotes included).
size_t quotedLength(std::string_view text, size_t i) {
    size_t close = text.find(text[i], i + 1);
    return close == std::string_view::npos ? text.size() - i : close - i + 1;
}

std::vector<std::string_view> splitSections(std::string_view mask) {
    std::vector<std::string_view> sections;
    size_t start = 0;
    for (size_t i = 0; i < mask.size();) {
        if (mask[i] == '"' || mask[i] == '\'') {
            i += quotedLength(mask, i);
        } else if (mask[i] == ';') {
            sections.push_back(mask.substr(start, i - start));
            start = ++i;
        } else {
            ++i;
        }
    }
    sections.push_back(mask.substr(start));
    return sections;
}

// The placeholders of a section, counted.
struct SectionLayout {
    int integerPlaceholders = 0;
    int minIntegerDigits = 0;  // from the first '0' before the point up to the point
    int decimalPlaceholders = 0;
    int minDecimals = 0;       // up to the last '0' after the point
    bool grouping = false;
};

SectionLayout scanSection(std::string_view section, const std::string& mask) {
    SectionLayout layout;
    bool afterPoint = false;
    int firstZero = -1;
    for (size_t i = 0; i < section.size();) {
        char c = section[i];
        if (c == '"' || c == '\'') {
            i += quotedLength(section, i);
            continue;
        }
        if (c == '0' || c == '#') {
            if (afterPoint) {
                ++layout.decimalPlaceholders;
                if (c == '0') layout.minDecimals = layout.decimalPlaceholders;
            } else {
                if (c == '0' && firstZero < 0) firstZero = layout.integerPlaceholders;
                ++layout.integerPlaceholders;
            }
        } else if (c == '.') {
            afterPoint = true;
        } else if (c == ',') {
            layout.grouping = true;
        } else if ((c == 'E' || c == 'e') && i + 1 < section.size() && (section[i + 1] == '+' || section[i + 1] == '-')) {
            throw EConvertError("Máscara de formatação não suportada: '" + mask + "'");
        }
        ++i;
    }
    if (firstZero >= 0) layout.minIntegerDigits = layout.integerPlaceholders - firstZero;
    return layout;
}

// Writes the section with the digits in place of its placeholders.
class SectionWriter {
public:
    SectionWriter(const SectionLayout& layout, const RoundedDigits& digits, std::string& out)
        : layout_(layout), out_(out), settings_(FormatSettings()) {
        int length = static_cast<int>(digits.integer.size());
        integer_ = std::string(layout.minIntegerDigits > length ? layout.minIntegerDigits - length : 0, '0') +
                   digits.integer;
        size_t lastNonZero = digits.decimals.find_last_not_of('0');
        int significantDecimals = lastNonZero == std::string::npos ? 0 : static_cast<int>(lastNonZero) + 1;
        decimals_ = digits.decimals.substr(0, std::max(layout.minDecimals, significantDecimals));
    }

    void Write(std::string_view section) {
        int integerPlaceholder = 0, decimalPlaceholder = 0;
        bool afterPoint = false;
        for (size_t i = 0; i < section.size();) {
            char c = section[i];
            if (c == '"' || c == '\'') {
                size_t length = quotedLength(section, i);
                size_t closing = section[i + length - 1] == c && length > 1 ? 1 : 0;
                out_.append(section.substr(i + 1, length - 1 - closing));
                i += length;
                continue;
            }
            if ((c == '0' || c == '#') && afterPoint) {
                if (decimalPlaceholder < static_cast<int>(decimals_.size())) out_ += decimals_[decimalPlaceholder];
                ++decimalPlaceholder;
            } else if (c == '0' || c == '#') {
                int position = layout_.integerPlaceholders - 1 - integerPlaceholder++;
                if (integerPlaceholder == 1) writeIntegerDigitsFrom(position + 1);
                if (position < static_cast<int>(integer_.size())) writeIntegerDigit(position);
            } else if (c == '.' && !afterPoint) {
                afterPoint = true;
                if (layout_.integerPlaceholders == 0) writeIntegerDigitsFrom(0);
                if (!decimals_.empty()) out_ += settings_.DecimalSeparator;
            } else if (c != '.' && c != ',') {
                out_ += c;
            }
            ++i;
        }
    }

private:
    // position counts from the units digit (0) leftwards.
    void writeIntegerDigit(int position) {
        out_ += integer_[integer_.size() - 1 - position];
        if (layout_.grouping && position > 0 && position % 3 == 0) out_ += settings_.ThousandSeparator;
    }

    // The digits from the highest down to the given position.
    void writeIntegerDigitsFrom(int position) {
        for (int p = static_cast<int>(integer_.size()) - 1; p >= position; --p) writeIntegerDigit(p);
    }

    const SectionLayout& layout_;
    std::string& out_;
    const TFormatSettings& settings_;
    std::string integer_;   // with the leading zeros the mask asks for
    std::string decimals_;  // the decimals to print
};

}  // namespace

std::string FormatFloat(const std::string& mask, double value) {
    if (mask.empty() || !std::isfinite(value)) return FloatToStr(value);
    std::vector<std::string_view> sections = splitSections(mask);
    auto sectionOr = [&](size_t index) {
        return index < sections.size() && !sections[index].empty() ? index : 0;
    };
    size_t index = value > 0 ? 0 : value < 0 ? sectionOr(1) : sectionOr(2);
    SectionLayout layout = scanSection(sections[index], mask);
    RoundedDigits digits = roundDigits(std::fabs(value), layout.decimalPlaceholders);
    bool minus = value < 0 && index == 0;
    if (value != 0 && digits.IsZero()) {
        index = sectionOr(2);
        layout = scanSection(sections[index], mask);
        digits = roundDigits(0, layout.decimalPlaceholders);
        minus = false;
    }
    std::string out;
    out.reserve(mask.size() + 8);
    if (minus) out += '-';
    SectionWriter(layout, digits, out).Write(sections[index]);
    return out;
}
