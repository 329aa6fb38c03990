#include "host/TextFigure.h"

bool IsFigure(std::u32string_view text) {
    const size_t first = text.find_first_not_of(U' ');
    if (first == std::u32string_view::npos) return false;
    text = text.substr(first, text.find_last_not_of(U' ') - first + 1);
    bool digit = false;
    for (const char32_t code : text) {
        if (code >= U'0' && code <= U'9') digit = true;
        else if (std::u32string_view(U".,+-()%:").find(code) == std::u32string_view::npos) return false;
    }
    return digit;
}
