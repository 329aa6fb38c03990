#include "Golden.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "TestDatabase.h"
#include "host/PluginDirectory.h"
#include "host/TextRenderer.h"
#include "host/TranscriptRenderer.h"

namespace {

PrintedReport print(const std::string& pluginName, const ParameterValues& parameters,
                    const std::function<void(ReportDefinition&)>& adjust = nullptr) {
    PluginLibrary plugin(PluginPath(DefaultPluginDirectory(), pluginName));
    ReportDefinition definition = ReportDefinition::Load(DefinitionPath(pluginName));
    if (adjust) adjust(definition);
    return PrintReport(plugin, definition, parameters);
}

void compare(const GoldenCase& golden, const std::string& actual) {
    const std::string path = SourcePath(golden.Golden);
    const char* update = std::getenv("VLUM_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        std::ofstream(path, std::ios::binary) << actual;
        return;
    }
    EXPECT_EQ(actual, ReadFile(path)) << "golden file " << golden.Golden;
}

}  // namespace

void ExpectGoldenTranscript(const GoldenCase& golden) { ExpectGoldenTranscript(golden, nullptr); }

void ExpectGoldenTranscript(const GoldenCase& golden, const std::function<void(ReportDefinition&)>& adjust) {
    compare(golden, RenderTranscript(*print(golden.Plugin, golden.Parameters, adjust).Report));
}

void ExpectGoldenText(const GoldenCase& golden) {
    compare(golden, RenderText(*print(golden.Plugin, golden.Parameters).Report));
}

std::string PrintError(const std::string& plugin, const ParameterValues& parameters) {
    try {
        print(plugin, parameters);
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}
