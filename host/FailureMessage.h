#pragma once

#include <exception>
#include <string>

#include "host/CommandLine.h"

// What a failed command says on standard error. The platform's exceptions carry the user's
// message as it stands; any other (a library's, in its own words and language) comes after a
// lead naming the command that failed. The message is whole (a NUL in it does not end it) and
// shown as ShownMessage shows it.
std::string FailureMessage(const std::exception& failure, const CommandLine& line);

// A message as standard error shows it: its line ends kept, each line as ReaderText shows it (a
// TAB as a blank, every other character hidden from a reader as "?"), never composed, so that a
// path it quotes keeps its bytes.
std::string ShownMessage(const std::string& message);
