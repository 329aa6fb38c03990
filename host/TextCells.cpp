/*
 * Builds one line of the text output as a string of 32-bit cells, one per column, with a side list
 * for characters of several code points. ShownCells fills a line from text within a width, Put
 * writes one line over another, and AppendText turns the cells back into UTF-8. A cell is a code
 * point, the kLaterColumn marker for a wide character's later columns, or kCluster plus an index
 * into clusters_. Owner walks back from a marker to the character's own cell, which lets Blank and
 * Put keep a wide character whole or blank it. Cluster indices belong to one line, so Put copies
 * cluster text into the target's own clusters_.
 */
#include "host/TextCells.h"

#include <algorithm>

#include "platform/util/TextColumns.h"
#include "platform/util/Utf8Text.h"

namespace {

// Whether the text is printable ASCII only, which shows as it is, a column a character.
bool isPlainAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

}  // namespace

void TextCells::Add(std::string_view character, int columns) {
    // A zero-column character on an empty line takes the normal path below and gets one cell of
    // its own.
    if (columns == 0 && !cells_.empty()) {
        // Goes with the character before it.
        const size_t owner = Owner(cells_.size() - 1);
        // A single code point is first turned into a cluster holding its UTF-8, so the mark can be
        // appended to it.
        if (cells_[owner] < kLaterColumn) {
            std::string joined;
            AppendUtf8(joined, cells_[owner]);
            clusters_.push_back(std::move(joined));
            cells_[owner] = kCluster + static_cast<char32_t>(clusters_.size() - 1);
        }
        clusters_[cells_[owner] - kCluster].append(character);
        return;
    }
    char32_t code = 0;
    if (character.size() == 1) code = static_cast<unsigned char>(character[0]);
    // A single byte is its own code; otherwise the text stays one cell only when Utf8Sequence
    // reads all of it as one sequence. For example, "e" plus a combining accent reads only one
    // byte, so it goes to clusters_.
    if (character.size() == 1 || Utf8Sequence(character, 0, code) == character.size()) {
        cells_.push_back(code);
    } else {
        clusters_.emplace_back(character);
        cells_.push_back(kCluster + static_cast<char32_t>(clusters_.size() - 1));
    }
    // A two-column character gets its cell plus one kLaterColumn.
    for (int later = 1; later < columns; ++later) cells_.push_back(kLaterColumn);
}

std::size_t TextCells::Owner(std::size_t column) const {
    while (column > 0 && cells_[column] == kLaterColumn) --column;
    return column;
}

void TextCells::Blank(std::size_t column) {
    size_t at = Owner(column);
    // The owner is always blanked, then each later column that follows it, so no marker is left
    // without its character.
    do cells_[at++] = U' ';
    while (at < cells_.size() && cells_[at] == kLaterColumn);
}

void TextCells::Put(std::size_t column, const TextCells& cells) {
    if (cells.empty()) return;
    const size_t end = column + cells.size();
    if (cells_.size() < end) cells_.resize(end, U' ');
    // Put blanks a wide character that the new cells would cut at either end. With a wide
    // character in columns 4–5, putting one cell at column 5 blanks column 4 first.
    if (cells_[column] == kLaterColumn) Blank(column);
    if (end < cells_.size() && cells_[end] == kLaterColumn) Blank(end);
    for (size_t i = 0; i < cells.size(); ++i) {
        const char32_t cell = cells.cells_[i];
        // A cell above kLaterColumn is a cluster, and its index points into the source's list, so
        // the text is copied and re-indexed here.
        if (cell > kLaterColumn) {
            clusters_.push_back(cells.clusters_[cell - kCluster]);
            cells_[column + i] = kCluster + static_cast<char32_t>(clusters_.size() - 1);
        } else {
            cells_[column + i] = cell;
        }
    }
}

void TextCells::TrimEnd() {
    while (!cells_.empty() && cells_.back() == U' ') cells_.pop_back();
}

void TextCells::AppendText(std::string& out) const {
    for (const char32_t cell : cells_) {
        // Markers write nothing, because the owner cell has already written the whole character.
        if (cell < 0x80) out += static_cast<char>(cell);
        else if (cell < kLaterColumn) AppendUtf8(out, cell);
        else if (cell > kLaterColumn) out += clusters_[cell - kCluster];
    }
}

void TextCells::AddPlain(std::string_view text) { cells_.append(text.begin(), text.end()); }

TextCells ShownCells(std::string_view text, std::size_t width, bool* wider) {
    TextCells cells;
    // The character after the last that fits could join it only when it is not ASCII: printable
    // ASCII up to it is copied as it is.
    const std::string_view head = width < text.size() ? text.substr(0, width + 1) : text;
    if (isPlainAscii(head)) {
        cells.AddPlain(head.substr(0, width));
        if (wider) *wider = head.size() > width;
        return cells;
    }
    ShownCharacters characters(text);
    while (characters.Next()) {
        const auto columns = static_cast<size_t>(characters.Columns());
        // Zero-column characters never count against the width. When the next character does not
        // fit, the line is padded to exactly the width: with width 5, four columns used and a wide
        // character next, one blank is added.
        if (columns > 0 && cells.size() + columns > width) {
            while (cells.size() < width) cells.Add(" ", 1);
            if (wider) *wider = true;
            return cells;
        }
        cells.Add(characters.Text(), static_cast<int>(columns));
    }
    if (wider) *wider = false;
    return cells;
}

std::string ShownText(std::string_view text) {
    std::string shown;
    ShownCells(text).AppendText(shown);
    return shown;
}
