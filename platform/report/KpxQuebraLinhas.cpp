#include "platform/report/KpxQuebraLinhas.h"

#include <algorithm>
#include <string_view>

#include "platform/util/TextColumns.h"

namespace {

// Where the line that begins the text ends: after the last character (ShownCharacters) that fits
// in `width` columns, with the characters of no columns after it, but after one character at
// least; at the last blank among those characters and the one after them when there is one
// past the first. The line is measured as the text output shows it alone, from its first
// character, so that it is never wider than the memo. `blank` is where that blank is, or npos.
size_t fimDaLargura(std::string_view text, size_t width, size_t& blank) {
    ShownCharacters characters(text);
    size_t columns = 0;
    size_t end = 0;
    blank = std::string_view::npos;
    while (characters.Next()) {
        const auto next = static_cast<size_t>(characters.Columns());
        const bool isBlank = characters.End() - characters.Start() == 1 && text[characters.Start()] == ' ';
        if (isBlank && characters.Start() > 0) blank = characters.Start();
        if (next > 0 && columns + next > width && end > 0) break;
        columns += next;
        end = characters.End();
    }
    return end;
}

void quebrarParagrafo(std::string_view paragraph, size_t width, std::vector<std::string>& lines) {
    size_t blank = 0;
    for (size_t limit; (limit = fimDaLargura(paragraph, width, blank)) < paragraph.size();) {
        if (blank != std::string_view::npos) {
            lines.emplace_back(paragraph.substr(0, blank));
            paragraph.remove_prefix(blank + 1);
        } else {
            lines.emplace_back(paragraph.substr(0, limit));
            paragraph.remove_prefix(limit);
        }
    }
    lines.emplace_back(paragraph);
}

}  // namespace

std::vector<std::string> QuebrarLinhas(const std::string& text, int width) {
    const size_t columns = static_cast<size_t>(std::max(width, 1));
    const std::string_view all = text;
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        const size_t end = all.find_first_of("\r\n", start);
        quebrarParagrafo(all.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start), columns, lines);
        if (end == std::string_view::npos) break;
        start = end + (all.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        if (start == text.size()) break;
    }
    return lines;
}
