/*
 * Implements chart series, the legend and the chart container, plus SnapshotOf, which copies a
 * chart into the record a printed section keeps. Point access by position goes through position(),
 * so an index out of range raises an Exception that names the series size. GetSeries does the same
 * for series. SnapshotOf reads each point through YValue and ValueText, so the snapshot carries
 * each value already formatted with its series' ValueFormat.
 */
#include "platform/report/KpxChart.h"

#include <utility>

#include "platform/util/SysUtils.h"

TChartSeries::~TChartSeries() = default;

int TChartSeries::Add(double value, const std::string& label, uint32_t color) {
    points_.push_back({value, label, color});
    // The new point's position is the count minus one, so adding to an empty series gives 0.
    return Count() - 1;
}

int TChartSeries::IndexOfLabel(const std::string& label) const {
    for (int i = 0; i < Count(); ++i)
        if (points_[static_cast<size_t>(i)].Label == label) return i;
    return -1;
}

size_t TChartSeries::position(int index) const {
    if (index < 0 || index >= Count())
        throw Exception("Ponto " + IntToStr(index) + " não existe na série (" + IntToStr(Count()) + " pontos).");
    return static_cast<size_t>(index);
}

double TChartSeries::YValue(int index) const { return points_[position(index)].Value; }

void TChartSeries::SetYValue(int index, double value) { points_[position(index)].Value = value; }

std::string TChartSeries::ValueText(int index) const {
    const double value = YValue(index);
    return ValueFormat.empty() ? FloatToStr(value) : FormatFloat(ValueFormat, value);
}

TChartLegend::~TChartLegend() = default;

void TChartLegend::SetTextStyle(int style) {
    // Only the two enum values pass, so textStyle_ always holds a valid TLegendTextStyle.
    if (style != static_cast<int>(TLegendTextStyle::ltsPlain) && style != static_cast<int>(TLegendTextStyle::ltsLeftValue))
        throw Exception("Estilo de texto da legenda inválido: " + IntToStr(style));
    textStyle_ = static_cast<TLegendTextStyle>(style);
}

TChart::TChart(int series) {
    // The chart has a fixed number of series, created empty here; GetSeries never adds one.
    for (int i = 0; i < series; ++i) series_.push_back(std::make_unique<TChartSeries>());
}
TChart::~TChart() = default;

TChartSeries& TChart::GetSeries(int index) {
    // Reuses the const overload's range check and then removes the constness. Every series in
    // series_ is a non-const object it owns.
    return const_cast<TChartSeries&>(std::as_const(*this).GetSeries(index));
}

const TChartSeries& TChart::GetSeries(int index) const {
    if (index < 0 || index >= SeriesCount())
        throw Exception("Série " + IntToStr(index) + " não existe no gráfico (" + IntToStr(SeriesCount()) + " séries).");
    return *series_[static_cast<size_t>(index)];
}

std::string TkpxChartSnapshot::LegendText(const TkpxChartPoint& point) const {
    // Style 1 puts the value text, a space, then the label. A point with text "12.50" and label
    // "Jan" gives "12.50 Jan".
    return TextStyle == static_cast<int>(TLegendTextStyle::ltsLeftValue) ? point.Text + " " + point.Label : point.Label;
}

TkpxChartSnapshot SnapshotOf(const std::string& name, const TChart& chart) {
    TkpxChartSnapshot shot;
    shot.Name = name;
    shot.Title = chart.Title;
    shot.Legend = chart.Legend.TitleLines();
    shot.TextStyle = static_cast<int>(chart.Legend.TextStyle());
    for (int s = 0; s < chart.SeriesCount(); ++s) {
        const TChartSeries& series = chart.GetSeries(s);
        TkpxChartSeriesShot seriesShot{series.ValueFormat, {}};
        for (int i = 0; i < series.Count(); ++i)
            seriesShot.Points.push_back({series.YValue(i), series.Points()[static_cast<size_t>(i)].Label, series.ValueText(i)});
        shot.Series.push_back(std::move(seriesShot));
    }
    return shot;
}
