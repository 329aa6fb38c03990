#include "platform/report/KpxQuebraLinhas.h"

#include <algorithm>

#include "platform/util/SysUtils.h"

namespace {

// Byte offset of the character `count` characters into text from `start`.
size_t avancar(const std::string& text, size_t start, size_t count) {
    return start + Utf8Left(text.substr(start), count).size();
}

void quebrarParagrafo(const std::string& paragraph, size_t width, std::vector<std::string>& lines) {
    size_t start = 0;
    while (Utf8Length(paragraph.substr(start)) > width) {
        const size_t limit = avancar(paragraph, start, width);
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
