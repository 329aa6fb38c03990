/*
 * Renders a chart as text lines. The title and legend come first, then one line per point. Each
 * line holds the point's legend text padded to the widest in its series, a run of '#' scaled by
 * BarShare to kBarWidth and padded to that width, and the point's value text. BarShare is also
 * what sizes the SVG bars.
 */
#include "host/ChartText.h"

#include <algorithm>
#include <cmath>

#include "platform/util/TextColumns.h"

namespace {

// The text followed by blanks up to `width` columns of the text output.
std::string padded(const std::string& text, size_t width) {
    const size_t columns = TextColumns(text);
    return columns >= width ? text : text + std::string(width - columns, ' ');
}

}  // namespace

// Returns the value divided by the series' largest value. With a largest of 8, a value of 2 gives
// 0.25. A non-positive value, or a series with no positive point, gives 0.
double BarShare(const TkpxChartSeriesShot& series, double value) {
    double largest = 0;
    for (const TkpxChartPoint& point : series.Points) largest = std::max(largest, point.Value);
    return value > 0 && largest > 0 ? value / largest : 0;
}

std::vector<std::string> ChartTextLines(const TkpxChartSnapshot& chart) {
    std::vector<std::string> lines;
    if (!chart.Title.empty()) lines.push_back(chart.Title);
    lines.insert(lines.end(), chart.Legend.begin(), chart.Legend.end());
    for (const TkpxChartSeriesShot& series : chart.Series) {
        size_t legendWidth = 0;
        for (const TkpxChartPoint& point : series.Points)
            legendWidth = std::max(legendWidth, TextColumns(chart.LegendText(point)));
        for (const TkpxChartPoint& point : series.Points) {
            // The bar length is rounded to the nearest whole '#': a share of 0.5 of 30 columns
            // gives 15.
            const auto bar = static_cast<size_t>(std::lround(BarShare(series, point.Value) * kBarWidth));
            lines.push_back(padded(chart.LegendText(point), legendWidth) + " " +
                            padded(std::string(bar, '#'), kBarWidth) + " " + point.Text);
        }
    }
    return lines;
}
