#pragma once

// A printed chart as lines of text: the title, the legend's title lines, then one line per point
// with its legend text, a bar of '#' as long in proportion to the point's value over the
// series' largest (none for a value of zero or less; the largest gets kBarWidth) and the value in
// the series' format.

#include <string>
#include <vector>

#include "platform/report/KpxRecord.h"

inline constexpr int kBarWidth = 40;

std::vector<std::string> ChartTextLines(const TkpxChartSnapshot& chart);

// The share of the full bar a point's value takes: value over the series' largest, 0 for a
// value of zero or less or when no value is above zero.
double BarShare(const TkpxChartSeriesShot& series, double value);
