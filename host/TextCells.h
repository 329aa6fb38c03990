#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

// A line of the text output, one cell per column, holding text as ShownCharacters shows it
// (platform/util/TextColumns.h): composed, a TAB as a blank, every other character hidden from a
// reader and each byte that begins no valid UTF-8 sequence as "?", each character in the columns
// it takes, a character of no columns with the character before it.
class TextCells {
public:
    std::size_t size() const { return cells_.size(); }
    bool empty() const { return cells_.empty(); }

    // Adds a character (its text as shown) that takes `columns` columns.
    void Add(std::string_view character, int columns);
    // Adds printable ASCII, a column a character.
    void AddPlain(std::string_view text);
    // Writes cells into the line from column `column`, widening the line with blanks as needed;
    // a character of the line that the cells cover in part leaves blanks in its other columns.
    void Put(std::size_t column, const TextCells& cells);
    // Drops the blanks at the end.
    void TrimEnd();
    // Appends the cells' text, one after the other.
    void AppendText(std::string& out) const;

private:
    // A cell holds the code point of a character of one code point, kLaterColumn in the later
    // columns of a character wider than one, or kCluster plus the index in clusters_ of a
    // character of several code points.
    static constexpr char32_t kLaterColumn = 0x110000;
    static constexpr char32_t kCluster = 0x110001;

    void Blank(std::size_t column);
    std::size_t Owner(std::size_t column) const;

    std::u32string cells_;
    std::vector<std::string> clusters_;
};

// Text as the text output shows it, in at most `width` columns; `wider`, when given, tells
// whether the text takes more. Only the characters that fit are composed and measured.
TextCells ShownCells(std::string_view text, std::size_t width = std::numeric_limits<std::size_t>::max(),
                     bool* wider = nullptr);

// The text as the pages show it (ShownCells), as UTF-8.
std::string ShownText(std::string_view text);
