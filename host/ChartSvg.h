#pragma once

// A printed chart as an SVG picture: the title, the legend's title lines, then one horizontal
// bar per point (class "barra"), as long in proportion to the value over the series' largest as
// in the text rendering (the largest gets kSvgBarWidth pixels), with the point's label (class
// "rotulo") before it and its value in the series' format (class "valor") after it. Texts are
// escaped for XML.

#include <string>

#include "platform/report/KpxRecord.h"

inline constexpr double kSvgBarWidth = 400;

std::string ChartSvg(const TkpxChartSnapshot& chart);
