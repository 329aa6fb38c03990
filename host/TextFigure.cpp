#include "host/TextFigure.h"

namespace {

std::u32string_view trimmed(std::u32string_view text) {
    const size_t first = text.find_first_not_of(U' ');
    if (first == std::u32string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(U' ') - first + 1);
}

}  // namespace

bool IsFigure(std::u32string_view text) {
    text = trimmed(text);
    bool digit = false;
    for (const char32_t code : text) {
        if (code >= U'0' && code <= U'9') digit = true;
        else if (std::u32string_view(U".,+-()%:").find(code) == std::u32string_view::npos) return false;
    }
    return digit;
}

std::u32string FigureInWidth(std::u32string_view figure, std::size_t width) {
    const std::u32string_view digits = trimmed(figure);
    return digits.size() <= width ? std::u32string(digits) : std::u32string(width, U'#');
}
