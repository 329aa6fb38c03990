#include "host/TextFigure.h"

namespace {

// Blanks and TABs, which the text output shows as blanks.
constexpr std::string_view kBlanks = " \t";

std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool isDigit(char code) { return code >= '0' && code <= '9'; }

// The figure without its exponent ("E" or "e", a sign or none, digits) when it ends in one.
std::string_view withoutExponent(std::string_view text) {
    size_t start = text.size();
    while (start > 0 && isDigit(text[start - 1])) --start;
    if (start == text.size() || start == 0) return text;
    if (text[start - 1] == '+' || text[start - 1] == '-') --start;
    if (start == 0 || (text[start - 1] != 'E' && text[start - 1] != 'e')) return text;
    return text.substr(0, start - 1);
}

}  // namespace

bool IsFigure(std::string_view text) {
    text = withoutExponent(trimmed(text));
    bool digit = false;
    for (const char code : text) {
        if (isDigit(code)) digit = true;
        else if (std::string_view(".,+-()%:").find(code) == std::string_view::npos) return false;
    }
    return digit;
}

std::string FigureInWidth(std::string_view figure, std::size_t width) {
    const std::string_view digits = trimmed(figure);
    return digits.size() <= width ? std::string(digits) : std::string(width, '#');
}
