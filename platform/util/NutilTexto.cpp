/*
 * Text helpers that work byte by byte, except Capitalize, which works on the first UTF-8
 * character.
 */
#include <string>
#include <vector>

#include "platform/util/Classes.h"
#include "platform/util/Nutil.h"

namespace Nutil {

std::string LimparStrToInteger(const std::string& text) {
    std::string digits;
    digits.reserve(text.size());
    for (char c : text)
        if (c >= '0' && c <= '9') digits += c;
    return digits;
}

std::string Capitalize(const std::string& text) {
    const std::string first = Utf8Left(text, 1);
    // The rest starts at the byte length of the original first character, so it stays correct when
    // the upper-case form has a different length.
    return AnsiUpperCase(first) + text.substr(first.size());
}

std::vector<std::string> StrToStrArray(const std::string& text, const std::string& separator) {
    if (separator.empty()) throw Exception("Separador vazio.");
    std::vector<std::string> pieces;
    if (text.empty()) return pieces;
    size_t start = 0;
    for (size_t found; (found = text.find(separator, start)) != std::string::npos; start = found + separator.size())
        pieces.push_back(text.substr(start, found - start));
    // The piece after the last separator is always added, so "1." split by "." gives {"1", ""}.
    pieces.push_back(text.substr(start));
    return pieces;
}

void Add(std::string& text, const std::string& segment, const std::string& separator, bool) {
    if (!text.empty()) text += separator;
    text += segment;
}

}  // namespace Nutil
