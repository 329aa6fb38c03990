#pragma once

// A chart picture read back with libxml2, for the tests that check what it shows.

#include <string>
#include <vector>

// One element of the picture: its name, class, text and the attributes the tests look at.
struct SvgElement {
    std::string name, kind, text, anchor;  // kind: the class; anchor: text-anchor
    double x = 0, width = 0;
};

struct SvgPicture {
    double width = 0;                  // the picture's own
    std::vector<SvgElement> elements;  // in document order

    std::vector<SvgElement> OfKind(const std::string& kind) const;
};

// A picture that is no well-formed SVG document fails the running test (and gives no element).
SvgPicture ReadSvg(const std::string& svg);

// Checks that nothing in the picture is cut or covered, counting 1 em (the font size, 14 pixels)
// a character: every label ends 6 pixels before its bar (text-anchor "end") and has room for
// its characters from the picture's left edge, and every line of text fits the picture's width.
void ExpectReadable(const SvgPicture& picture);
