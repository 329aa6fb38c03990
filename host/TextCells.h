#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Text as the text output shows it, one cell per column of the line. Text is shown composed
// (NFC), each byte that begins no valid UTF-8 sequence as "?", a TAB as a blank and every other
// character hidden from a reader (IsHiddenFromReader: controls, bidi controls, line and
// paragraph separators, U+FFFE, U+FFFF) as "?". A character takes the columns a terminal gives
// it (CharacterColumns): two for East Asian wide and full-width characters, none for combining
// marks and the other zero-width characters, which go in the cell of the character before them
// (on a blank of their own when none comes before them), one for the others.
struct TextCell {
    std::string text;  // UTF-8; empty in the second column of a wide character
    int width = 1;     // columns its text takes: 1, 2 (a wide character), 0 (second column)
};
using TextCells = std::vector<TextCell>;

TextCells ShownCells(std::string_view text);

// The columns the text output gives a text.
std::size_t DisplayWidth(std::string_view text);

// The first `width` columns of cells; a wide character that the last column would split
// leaves a blank there instead.
TextCells CutCells(TextCells cells, std::size_t width);

// Writes cells into a line from column `column`, widening the line with blanks as needed; a
// wide character of the line that the cells cover in part leaves a blank in its other column.
void PutCells(TextCells& line, std::size_t column, const TextCells& cells);

// The cells' text, one after the other.
std::string CellsText(const TextCells& cells);
