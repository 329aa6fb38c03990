#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Whether a text of the text output, as stored, reads as a figure: made, blanks and TABs (shown
// as blanks) at either end aside, only of digits, the "." and "," of the Brazilian locale, signs, parentheses (a "(" alone
// too, as a negative balance prints when its ")" is an object of its own), "%" and the ":" of
// hours, with at least one digit, and perhaps ending in an exponent ("E" or "e", a sign or none,
// digits: "1,2345678E16", "1,5E-10"). Part of a figure reads as another figure, so a figure too
// wide for its object is never cut.
bool IsFigure(std::string_view text);

// What an object `width` columns wide shows of a figure too wide for it: the figure without
// its blanks and TABs at either end when that fits, otherwise "#" across the width.
std::string FigureInWidth(std::string_view figure, std::size_t width);
