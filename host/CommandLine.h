#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/ReportRun.h"

// A command line that cannot be understood; the program answers with its usage text.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct CommandLine {
    std::string Command;   // list | print | dialog | demo-db
    std::string Target;    // plug-in name, or the demo database's file
    std::string Database;  // --db
    std::string Definition;
    std::string Format = "text";
    std::string Output;
    std::string Plugins;
    int Scale = 1;
    ParameterValues Parameters;

    static CommandLine Parse(const std::vector<std::string>& arguments);  // UsageError
};

extern const char* const kUsage;
