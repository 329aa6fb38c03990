#pragma once

#include <exception>
#include <string>

#include "host/CommandLine.h"

// What a failed command says on standard error. The platform's exceptions carry the user's
// message as it stands; any other (a library's, in its own words and language) comes after a
// lead naming the command that failed.
std::string FailureMessage(const std::exception& failure, const CommandLine& line);
