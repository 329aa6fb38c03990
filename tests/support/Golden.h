#pragma once

#include <functional>
#include <string>

#include "host/ReportRun.h"

// Prints a report in-process on the current database and compares its transcript (or text)
// with a golden file under the source tree. VLUM_UPDATE_GOLDEN=1 rewrites the golden files.
struct GoldenCase {
    std::string Plugin;
    ParameterValues Parameters;
    std::string Golden;  // path relative to the source tree
};

void ExpectGoldenTranscript(const GoldenCase& golden);
// The same on the plug-in's definition changed first (a test query, shorter pages).
void ExpectGoldenTranscript(const GoldenCase& golden, const std::function<void(ReportDefinition&)>& adjust);
void ExpectGoldenText(const GoldenCase& golden);

// The report's exception message, or empty when it printed.
std::string PrintError(const std::string& plugin, const ParameterValues& parameters);
