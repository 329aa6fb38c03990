#include "platform/report/KpxQuebraLinhas.h"

#include <algorithm>

#include "platform/util/TextColumns.h"
#include "platform/util/Utf8Text.h"

namespace {

// Byte offset where the text from `start` passes `width` columns: after the last character that
// fits, with the zero-width characters after it (a mark stays with its letter), but after one
// character at least. Each byte that begins no valid UTF-8 sequence takes a column, as it shows.
size_t fimDaLargura(const std::string& text, size_t start, size_t width) {
    size_t end = start;
    size_t columns = 0;
    char32_t code = 0;
    while (end < text.size()) {
        const size_t length = Utf8Sequence(text, end, code);
        const auto next = static_cast<size_t>(length == 0 ? 1 : CharacterColumns(code));
        if (next > 0 && columns + next > width && end > start) break;
        columns += next;
        end += std::max<size_t>(length, 1);
    }
    return end;
}

void quebrarParagrafo(const std::string& paragraph, size_t width, std::vector<std::string>& lines) {
    size_t start = 0;
    for (size_t limit; (limit = fimDaLargura(paragraph, start, width)) < paragraph.size();) {
        const size_t blank = paragraph.rfind(' ', limit);
        if (blank != std::string::npos && blank > start) {
            lines.push_back(paragraph.substr(start, blank - start));
            start = blank + 1;
        } else {
            lines.push_back(paragraph.substr(start, limit - start));
            start = limit;
        }
    }
    lines.push_back(paragraph.substr(start));
}

}  // namespace

std::vector<std::string> QuebrarLinhas(const std::string& text, int width) {
    const size_t columns = static_cast<size_t>(std::max(width, 1));
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find_first_of("\r\n", start);
        quebrarParagrafo(text.substr(start, end == std::string::npos ? std::string::npos : end - start), columns, lines);
        if (end == std::string::npos) break;
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        if (start == text.size()) break;
    }
    return lines;
}
