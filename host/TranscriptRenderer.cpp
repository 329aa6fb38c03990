#include "host/TranscriptRenderer.h"

#include <cmath>
#include <cstdint>
#include <sstream>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::ordered_json;

// One line of the transcript. Text that is not valid UTF-8 (from a plug-in or a data module
// that did not read it from the database) has each invalid sequence written as U+FFFD.
std::string lineOf(const ordered_json& value) {
    return value.dump(-1, ' ', false, ordered_json::error_handler_t::replace) + "\n";
}

ordered_json objectOf(const TkpxPairs& pairs) {
    ordered_json result = ordered_json::object();
    for (const auto& [name, text] : pairs) result[name] = text;
    return result;
}

// A whole value as a whole number, any other as it is.
ordered_json numberOf(double value) {
    const double whole = std::trunc(value);
    if (whole == value && std::fabs(value) < 1e15) return static_cast<int64_t>(whole);
    return value;
}

ordered_json chartOf(const TkpxChartSnapshot& chart) {
    ordered_json series = ordered_json::array();
    for (const TkpxChartSeriesShot& shot : chart.Series) {
        ordered_json points = ordered_json::array();
        for (const TkpxChartPoint& point : shot.Points)
            points.push_back({{"value", numberOf(point.Value)}, {"label", point.Label}, {"text", point.Text}});
        series.push_back({{"format", shot.ValueFormat}, {"points", points}});
    }
    return {{"title", chart.Title}, {"legend", chart.Legend}, {"textStyle", chart.TextStyle}, {"series", series}};
}

// withRow: whether the line carries the main data set's row.
ordered_json sectionLine(const TkpxSectionPrinted& printed, bool withRow) {
    ordered_json line;
    line["section"] = printed.Section;
    line["page"] = printed.Page;
    if (printed.FirstLine > 0) line["firstLine"] = printed.FirstLine;
    line["params"] = objectOf(printed.Params);
    line["captions"] = objectOf(printed.Captions);
    if (withRow) line["row"] = objectOf(printed.Row);
    if (!printed.Styles.empty()) line["styles"] = objectOf(printed.Styles);
    if (!printed.Charts.empty()) {
        ordered_json charts = ordered_json::object();
        for (const TkpxChartSnapshot& chart : printed.Charts) charts[chart.Name] = chartOf(chart);
        line["charts"] = charts;
    }
    if (!printed.Images.empty()) {
        ordered_json images = ordered_json::object();
        for (const TkpxImageSnapshot& image : printed.Images)
            images[image.Name] = {{"format", image.Format}, {"width", image.Width}, {"height", image.Height},
                                  {"bytes", image.Bytes}};
        line["images"] = images;
    }
    return line;
}

}  // namespace

void TranscriptWriter::SectionPrinted(const TkpxReport&, const TkpxSectionPrinted& printed) {
    // A row is written once, on the first line printed with it: the sections after it that print
    // with the same row leave it out, however large it is. A section printed with the row of the
    // one before needs no comparison: that row was written, or equalled the last written.
    const bool newRow = !printed.RowAsBefore && !printed.Row.empty() && printed.Row != lastRow_;
    out_ << lineOf(sectionLine(printed, newRow));
    if (newRow) lastRow_ = printed.Row;
}

void TranscriptWriter::ProgressStep(const TkpxProgress& progress) {
    out_ << lineOf({{"progress", {progress.Done, progress.Total}}});
}

std::string TranscriptWriter::Messages(const TkpxReport& report) const {
    std::string lines;
    for (const TkpxMessage& message : report.Messages())
        lines += lineOf({{"message", {{"kind", message.Kind}, {"text", message.Text}}}});
    return lines;
}

std::string RenderTranscript(const TkpxReport& report) {
    std::ostringstream out;
    TranscriptWriter writer(out);
    Replay(report, writer);
    return out.str() + writer.Messages(report);
}
