#include "host/TextCells.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <new>
#include <stdexcept>

#include <utf8proc.h>

#include "platform/util/TextColumns.h"
#include "platform/util/Utf8Text.h"

namespace {

const TextCell kBlank{" ", 1};

// What the output shows of a character: a TAB as a blank, a character hidden from a reader as
// "?".
char32_t shown(char32_t code) {
    if (code == U'\t') return U' ';
    return IsHiddenFromReader(code) ? U'?' : code;
}

// The text as valid UTF-8 of the characters the output shows, each byte that begins no valid
// sequence as one "?" and the bytes after it read afresh.
std::string shownCharacters(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    char32_t code = 0;
    for (size_t i = 0; i < text.size();) {
        const size_t length = Utf8Sequence(text, i, code);
        AppendUtf8(result, length == 0 ? U'?' : shown(code));
        i += std::max<size_t>(length, 1);
    }
    return result;
}

// Valid UTF-8 composed to NFC.
std::string composed(const std::string& text) {
    utf8proc_uint8_t* result = nullptr;
    const utf8proc_ssize_t length =
        utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), static_cast<utf8proc_ssize_t>(text.size()),
                     &result, static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
    const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owned(result, &std::free);
    if (length == UTF8PROC_ERROR_NOMEM) throw std::bad_alloc();
    if (length < 0) throw std::runtime_error(utf8proc_errmsg(length));
    return std::string(reinterpret_cast<const char*>(result), static_cast<size_t>(length));
}

bool secondColumn(const TextCell& cell) { return cell.width == 0; }

}  // namespace

TextCells ShownCells(std::string_view text) {
    const std::string characters = composed(shownCharacters(text));
    TextCells cells;
    cells.reserve(characters.size());
    char32_t code = 0;
    for (size_t i = 0; i < characters.size();) {
        const size_t length = Utf8Sequence(characters, i, code);
        const std::string_view character(characters.data() + i, length);
        i += length;
        const int width = CharacterColumns(code);
        if (width == 0) {
            if (cells.empty()) cells.push_back(kBlank);
            (secondColumn(cells.back()) ? cells[cells.size() - 2] : cells.back()).text += character;
            continue;
        }
        cells.push_back({std::string(character), width});
        if (width == 2) cells.push_back({"", 0});
    }
    return cells;
}

std::size_t DisplayWidth(std::string_view text) { return ShownCells(text).size(); }

TextCells CutCells(TextCells cells, std::size_t width) {
    if (cells.size() <= width) return cells;
    cells.resize(width);
    if (!cells.empty() && cells.back().width == 2) cells.back() = kBlank;
    return cells;
}

void PutCells(TextCells& line, std::size_t column, const TextCells& cells) {
    if (cells.empty()) return;
    const size_t end = column + cells.size();
    if (line.size() < end) line.resize(end, kBlank);
    if (secondColumn(line[column])) line[column - 1] = kBlank;
    if (end < line.size() && secondColumn(line[end])) line[end] = kBlank;
    std::copy(cells.begin(), cells.end(), line.begin() + static_cast<std::ptrdiff_t>(column));
}

std::string CellsText(const TextCells& cells) {
    std::string text;
    for (const TextCell& cell : cells) text += cell.text;
    return text;
}
