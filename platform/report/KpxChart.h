#pragma once

// The chart a layout holds: series of labelled points with their value format, a legend with
// title lines and a text style, and a title. Printing the chart's section records a snapshot
// of it (TkpxChartSnapshot), which the renderings draw from.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/report/KpxRecord.h"
#include "platform/util/Api.h"
#include "platform/util/Classes.h"

// The colour value that means the series' own colour.
inline constexpr uint32_t clTeeColor = 0x20000000;

class VLUM_API TChartSeries : public TObject {
public:
    ~TChartSeries() override;
    struct Point {
        double Value;
        std::string Label;
        uint32_t Color;
    };
    void Clear() { points_.clear(); }
    // Adds a point at the end and gives its position.
    int Add(double value, const std::string& label, uint32_t color = clTeeColor);
    int Count() const { return static_cast<int>(points_.size()); }
    const std::vector<Point>& Points() const { return points_; }
    // Position of the first point with exactly this label (case counts); -1 when none has it.
    int IndexOfLabel(const std::string& label) const;
    // A point's value; Exception for a position outside the series.
    double YValue(int index) const;
    void SetYValue(int index, double value);
    // A point's value as the series shows it: FormatFloat with ValueFormat (FloatToStr when empty).
    std::string ValueText(int index) const;

    std::string ValueFormat;

private:
    size_t position(int index) const;  // Exception outside the series
    std::vector<Point> points_;
};

// How the legend writes a point: 0 its label alone, 1 its value (in the series' format) and then
// its label.
enum class TLegendTextStyle { ltsPlain = 0, ltsLeftValue = 1 };

class VLUM_API TChartLegend : public TObject {
public:
    ~TChartLegend() override;
    void ClearTitle() { titleLines_.clear(); }
    void AddTitleLine(const std::string& line) { titleLines_.push_back(line); }
    const std::vector<std::string>& TitleLines() const { return titleLines_; }
    // Exception for a style other than 0 and 1.
    void SetTextStyle(int style);
    TLegendTextStyle TextStyle() const { return textStyle_; }

private:
    std::vector<std::string> titleLines_;
    TLegendTextStyle textStyle_ = TLegendTextStyle::ltsPlain;
};

class VLUM_API TChart : public TObject {
public:
    explicit TChart(int series);
    ~TChart() override;
    // Exception naming the chart for a series it does not have.
    TChartSeries& GetSeries(int index);
    const TChartSeries& GetSeries(int index) const;
    int SeriesCount() const { return static_cast<int>(series_.size()); }

    TChartLegend Legend;
    std::string Title;  // set by the report definition

private:
    std::vector<std::unique_ptr<TChartSeries>> series_;
};

// What the chart shows now, each point's value text included: the record of a printed chart.
VLUM_API TkpxChartSnapshot SnapshotOf(const std::string& name, const TChart& chart);
