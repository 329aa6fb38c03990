#pragma once

#include <string>
#include <vector>

#include "host/DialogRun.h"
#include "host/ReportRun.h"
#include "host/UsageError.h"

struct CommandLine {
    std::string Command;   // list | print | params | dialog | demo-db | help
    bool Help = false;     // --help, -h or help: the usage (of Command, when one is given)
    std::string Target;    // plug-in name, or the demo database's file
    std::string Database;  // --db
    std::string Definition;
    std::string Format = "text";
    std::string Output;    // --out; not given or "-" is standard output
    std::string Charts;    // --charts: directory of the charts' SVG pictures; not given: none
    std::string Plugins;
    int Scale = 1;
    ParameterValues Parameters;
    ParameterValues Globals;  // -g NAME=VALUE: the host's global values for the run
    // dialog: -p values and the dialog's actions, in the order given
    std::vector<DialogStep> DialogSteps;
    bool NoForm = false;      // dialog --no-form: DepoisConfigurar gets no form

    // UsageError for an unknown command or option, an option the command does not take, a
    // missing or extra argument, a value out of range and an empty --out or --charts; then, for
    // each -g and --conf value in turn, EkqdError when it holds a control character (TypedText)
    // and UsageError for a --conf text that is not five whole numbers. The values are kept as
    // TypedText gives them.
    static CommandLine Parse(const std::vector<std::string>& arguments);
};

// The usage of every command, and the help of one command (its options).
extern const char* const kUsage;
std::string CommandHelp(const std::string& command);
