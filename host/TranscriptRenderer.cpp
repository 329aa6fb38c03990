#include "host/TranscriptRenderer.h"

#include <sstream>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::ordered_json;

ordered_json objectOf(const TkpxPairs& pairs) {
    ordered_json result = ordered_json::object();
    for (const auto& [name, text] : pairs) result[name] = text;
    return result;
}

ordered_json sectionLine(const TkpxSectionPrinted& printed) {
    ordered_json line;
    line["section"] = printed.Section;
    line["page"] = printed.Page;
    if (printed.FirstLine > 0) line["firstLine"] = printed.FirstLine;
    line["params"] = objectOf(printed.Params);
    line["captions"] = objectOf(printed.Captions);
    if (!printed.Row.empty()) line["row"] = objectOf(printed.Row);
    if (!printed.Styles.empty()) line["styles"] = objectOf(printed.Styles);
    if (!printed.Charts.empty()) {
        ordered_json charts = ordered_json::object();
        for (const TkpxChartSnapshot& chart : printed.Charts) {
            ordered_json series = ordered_json::array();
            for (const TkpxPairs& points : chart.Series) series.push_back(objectOf(points));
            charts[chart.Name] = series;
        }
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
    out_ << sectionLine(printed).dump() << "\n";
}

void TranscriptWriter::ProgressStep(const TkpxProgress& progress) {
    out_ << ordered_json{{"progress", {progress.Done, progress.Total}}}.dump() << "\n";
}

void TranscriptWriter::Finish(const TkpxReport& report) {
    for (const TkpxMessage& message : report.Messages())
        out_ << ordered_json{{"message", {{"kind", message.Kind}, {"text", message.Text}}}}.dump() << "\n";
}

std::string RenderTranscript(const TkpxReport& report) {
    std::ostringstream out;
    TranscriptWriter writer(out);
    Replay(report, writer);
    return out.str();
}
