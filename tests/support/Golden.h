#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "host/ReportRun.h"

// Prints a report in-process on the current database and compares its transcript (or text)
// with a golden file under the source tree. VLUM_UPDATE_GOLDEN=1 rewrites the golden files.
struct GoldenCase {
    std::string Plugin;
    ParameterValues Parameters;
    std::string Golden;  // path relative to the source tree
    // The message list as the text format puts it on standard error (TextMessages), checked by
    // ExpectGoldenText: the pages of the golden file hold no messages.
    std::string Messages = "";
};

// With adjust, on the plug-in's definition changed first (a test query, shorter pages).
void ExpectGoldenTranscript(const GoldenCase& golden, const std::function<void(ReportDefinition&)>& adjust = nullptr);
void ExpectGoldenText(const GoldenCase& golden);

// Compares any text with the golden file `golden` (relative to the source tree), or rewrites
// the file under VLUM_UPDATE_GOLDEN=1.
void ExpectMatchesGolden(const std::string& golden, const std::string& actual);

// One run of a golden file that holds several.
struct GoldenCaso {
    std::string Nome;
    ParameterValues Parametros;
    std::function<void(ReportDefinition&)> Ajustar = nullptr;  // changes the definition first (a test query)
};

// Every case's transcript (or a line {"erro": message} when the run raised) after a line
// {"caso": name}, compared with the one golden file `golden`.
void ExpectGoldenCasos(const std::string& plugin, const std::string& golden, const std::vector<GoldenCaso>& casos);
// The same with every case's text rendering.
void ExpectGoldenTextoCasos(const std::string& plugin, const std::string& golden, const std::vector<GoldenCaso>& casos);

// Prints the plug-in with its own definition (changed first by adjust, if given), to sink as
// it prints when one is given, otherwise to the report's recorder.
PrintedReport PrintPlugin(const std::string& plugin, const ParameterValues& parameters,
                          const std::function<void(ReportDefinition&)>& adjust = nullptr,
                          TkpxPrintSink* sink = nullptr);

// Label and value of every point of the first series of each chart the report printed, in order.
using ChartPoints = std::vector<std::pair<std::string, double>>;
ChartPoints PrintedChartPoints(const PrintedReport& printed);

// The report's exception message, or empty when it printed.
std::string PrintError(const std::string& plugin, const ParameterValues& parameters);
