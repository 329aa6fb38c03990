#pragma once

// Printing one report: the report object built from its definition, the parameters filled,
// the main data set queried, and the plug-in's Imprimir called with the report's handle.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/PluginLibrary.h"
#include "host/ReportDefinition.h"
#include "platform/data/Nutildb.h"

using ParameterValues = std::vector<std::pair<std::string, std::string>>;

// Sets each NAME=VALUE on the parameters of the report built from the definition, the value as
// TypedValue gives it; UsageError for a name the report lacks.
void FillParameters(const ReportDefinition& definition, TkpxReport& report, const ParameterValues& values);
// The report's own parameter of that name (not a print parameter); UsageError when it has none.
TkqdParamItem& ParameterNamed(const TkpxReport& report, const std::string& name);

// The main data set: the definition's query with the report's parameters as bound values
// (dates and numbers that do not parse are bound as null, and the report judges them).
Nutildb::TnSQLDataSet OpenMainDataSet(const ReportDefinition& definition, const TkpxReport& report);

// True when the report printed no section, whatever messages it gave.
bool PrintedNothing(const TkpxReport& report);
// True when the report's message list holds an error (kind 0): the run failed, though what it
// printed stands.
bool ReportedError(const TkpxReport& report);

struct PrintedReport {
    Nutildb::TnSQLDataSet MainData;  // outlives the report that borrows it
    std::unique_ptr<TkpxReport> Report;
};

// Runs the print on the open database once every parameter value is accepted
// (CheckParameters); the report's exceptions pass through unchanged. The printed sections go
// to sink as they print, or, without one, to the report's recorder.
PrintedReport PrintReport(const PluginLibrary& plugin, const ReportDefinition& definition,
                          const ParameterValues& values,
                          std::function<void(int, int)> progressObserver = nullptr, TkpxPrintSink* sink = nullptr);
