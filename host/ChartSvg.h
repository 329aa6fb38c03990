#pragma once

// A printed chart as an SVG picture: first the texts its section printed with it (class "texto":
// the section's captions in layout order, one line of the picture per line of a caption; an empty
// caption or line takes none), then the chart's title, the legend's title lines and one horizontal
// bar per point (class "barra"), as long in proportion to the value over the series' largest as in
// the text rendering (the largest gets kSvgBarWidth pixels), with the point's label (class
// "rotulo") right-aligned before it and its value in the series' format (class "valor") after it.
// The labels' column and the picture's width allow 1 em (kSvgEm pixels, the font size) a
// character, so that no text is cut or covered. Texts are escaped for XML, and the characters
// hidden from a reader (IsHiddenFromReader) left out but for XML's blanks.

#include <string>

#include "platform/report/KpxRecord.h"

inline constexpr double kSvgBarWidth = 400;
inline constexpr int kSvgEm = 14;

std::string ChartSvg(const TkpxChartSnapshot& chart, const TkpxPairs& sectionCaptions);
