#pragma once

#include <string>

#include "host/PluginLibrary.h"
#include "host/ReportDefinition.h"
#include "host/ReportRun.h"

// The parameter dialog without a window: AntesConfigurar, DepoisConfigurar, then for each value
// DoParamEnter, the value set through the item's editor (without blanks around it and checked
// as the print checks it), DoParamChange, DoParamExit. Gives one line per parameter:
// name=value required=sim|não enabled=sim|não. UsageError for a name the report lacks.
std::string RunDialog(const PluginLibrary& plugin, const ReportDefinition& definition, const ParameterValues& values);
