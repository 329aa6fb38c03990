#pragma once

#include <stdexcept>

// A command line that cannot be understood; the program answers with its usage text and
// exit status 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
