#include "host/TranscriptRenderer.h"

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
    return line;
}

struct LineOf {
    ordered_json operator()(const TkpxSectionPrinted& printed) const { return sectionLine(printed); }
    ordered_json operator()(const TkpxProgress& progress) const {
        return ordered_json{{"progress", {progress.Done, progress.Total}}};
    }
};

}  // namespace

std::string RenderTranscript(const TkpxReport& report) {
    std::string out;
    for (const TkpxEvent& event : report.Events()) out += std::visit(LineOf{}, event).dump() + "\n";
    for (const TkpxMessage& message : report.Messages())
        out += ordered_json{{"message", {{"kind", message.Kind}, {"text", message.Text}}}}.dump() + "\n";
    return out;
}
