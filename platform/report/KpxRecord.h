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

struct VLUM_API TkpxImageSnapshot {
    std::string Name;
    std::string Format;
    int Width = 0;
    int Height = 0;
    size_t Bytes = 0;
};

// One printed section with what it showed. A section that grows past the end of a page prints
// in parts, one per page: each part gives the section's lines it holds.
struct VLUM_API TkpxSectionPrinted {
    int Section = 0;
    int Page = 0;
    int FirstLine = 0;  // the section's first line in this part: > 0 for a part continued from the page before
    int Lines = 1;      // lines of this part
    TkpxPairs Params;    // print parameters set, by name
    TkpxPairs Captions;  // visible objects of the section and their text, in layout order (a memo's lines
                         // joined by line feeds; an image's placeholder)
    TkpxPairs Row;       // the main data set's current row; left out when RowAsBefore is set
    bool RowAsBefore = false;  // the row cannot have changed since the section printed before this one:
                               // it is not read again (the recorder copies that section's row here)
    TkpxPairs Styles;    // visible labels with a font style ("bold", "italic"...), when the layout records them
    std::vector<TkpxChartSnapshot> Charts;
    std::vector<TkpxImageSnapshot> Images;  // images shown, with format, size and byte count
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
