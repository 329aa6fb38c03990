#pragma once

// What the report engine saw during a run, in order: the host renders it and the tests
// compare it.

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/util/Api.h"

using TkpxPairs = std::vector<std::pair<std::string, std::string>>;

// A chart as it was printed.
struct VLUM_API TkpxChartPoint {
    double Value = 0;
    std::string Label;
    std::string Text;  // the value in the series' format
};

struct VLUM_API TkpxChartSeriesShot {
    std::string ValueFormat;
    std::vector<TkpxChartPoint> Points;  // in the order they were added, repeated labels kept
};

struct VLUM_API TkpxChartSnapshot {
    std::string Name;
    std::string Title;
    std::vector<std::string> Legend;  // the legend's title lines
    int TextStyle = 0;                // 0 the label alone, 1 the value before the label
    std::vector<TkpxChartSeriesShot> Series;

    // How the legend writes a point, by the text style.
    std::string LegendText(const TkpxChartPoint& point) const;
};

// One printed section with what it showed.
struct VLUM_API TkpxSectionPrinted {
    int Section = 0;
    int Page = 0;
    TkpxPairs Params;    // print parameters set, by name
    TkpxPairs Captions;  // visible objects of the section and their text, in layout order
    TkpxPairs Row;       // the main data set's current row
    TkpxPairs Styles;    // visible labels with a font style ("bold", "italic"...), when the layout records them
    std::vector<TkpxChartSnapshot> Charts;
};

struct VLUM_API TkpxProgress {
    int Done = 0;
    int Total = 0;
};

struct VLUM_API TkpxMessage {
    int Kind = 0;
    std::string Text;
};

using TkpxEvent = std::variant<TkpxSectionPrinted, TkpxProgress>;
