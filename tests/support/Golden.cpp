/*
 * Runs report plug-ins in-process and checks the rendered output against golden files under the
 * source tree. PrintPlugin loads the plug-in and its definition, applies the optional adjustment
 * and prints. The Expect functions render the result as a transcript or as text. They then hand it
 * to ExpectMatchesGolden, which either compares it or, under VLUM_UPDATE_GOLDEN=1, overwrites the
 * golden file.
 */
#include "Golden.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "TestDatabase.h"
#include "host/PluginDirectory.h"
#include "host/TextRenderer.h"
#include "host/TranscriptRenderer.h"

PrintedReport PrintPlugin(const std::string& pluginName, const ParameterValues& parameters,
                          const std::function<void(ReportDefinition&)>& adjust, TkpxPrintSink* sink) {
    PluginLibrary plugin(PluginPath(DefaultPluginDirectory(), pluginName));
    ReportDefinition definition = ReportDefinition::Load(DefinitionPath(pluginName));
    // The adjustment runs before printing, so a test query or shorter pages take effect in this
    // run.
    if (adjust) adjust(definition);
    return PrintReport(plugin, definition, parameters, nullptr, sink);
}

ChartPoints PrintedChartPoints(const PrintedReport& printed) {
    ChartPoints points;
    for (const TkpxEvent& event : printed.Report->Events())
        if (const auto* section = std::get_if<TkpxSectionPrinted>(&event))
            for (const TkpxChartSnapshot& chart : section->Charts)
                for (const TkpxChartPoint& point : chart.Series.at(0).Points) points.emplace_back(point.Label, point.Value);
    return points;
}

void ExpectMatchesGolden(const std::string& golden, const std::string& actual) {
    const std::string path = SourcePath(golden);
    const char* update = std::getenv("VLUM_UPDATE_GOLDEN");
    // Only the exact value "1" rewrites the file; any other value, or none, compares. A rewriting
    // run checks nothing, so it passes whatever it printed.
    if (update && std::string(update) == "1") {
        std::ofstream(path, std::ios::binary) << actual;
        return;
    }
    EXPECT_EQ(actual, ReadFile(path)) << "golden file " << golden;
}

void ExpectGoldenTranscript(const GoldenCase& golden, const std::function<void(ReportDefinition&)>& adjust) {
    ExpectMatchesGolden(golden.Golden, RenderTranscript(*PrintPlugin(golden.Plugin, golden.Parameters, adjust).Report));
}

void ExpectGoldenText(const GoldenCase& golden) {
    // One print feeds both checks, so the pages and the messages come from the same run.
    const PrintedReport printed = PrintPlugin(golden.Plugin, golden.Parameters);
    ExpectMatchesGolden(golden.Golden, RenderText(*printed.Report));
    EXPECT_EQ(TextMessages(*printed.Report), golden.Messages) << "messages of " << golden.Golden;
}

namespace {

void expectCasos(const std::string& plugin, const std::string& golden, const std::vector<GoldenCaso>& casos,
                 std::string (*render)(const TkpxReport&)) {
    std::string texto;
    for (const GoldenCaso& caso : casos) {
        // Each case is headed by a one-line JSON object {"caso": name}, so one golden file holds
        // every case in order.
        texto += nlohmann::ordered_json{{"caso", caso.Nome}}.dump() + "\n";
        try {
            texto += render(*PrintPlugin(plugin, caso.Parametros, caso.Ajustar).Report);
        } catch (const std::exception& e) {
            texto += nlohmann::ordered_json{{"erro", e.what()}}.dump() + "\n";
        }
    }
    ExpectMatchesGolden(golden, texto);
}

}  // namespace

void ExpectGoldenCasos(const std::string& plugin, const std::string& golden, const std::vector<GoldenCaso>& casos) {
    expectCasos(plugin, golden, casos, RenderTranscript);
}

void ExpectGoldenTextoCasos(const std::string& plugin, const std::string& golden, const std::vector<GoldenCaso>& casos) {
    expectCasos(plugin, golden, casos, RenderText);
}

std::string PrintError(const std::string& plugin, const ParameterValues& parameters) {
    try {
        PrintPlugin(plugin, parameters);
    } catch (const std::exception& e) {
        return e.what();
    }
    // Empty means the print succeeded; an exception with an empty message reads the same.
    return "";
}
