#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

// The host program run as a user runs it: `vlum ARGUMENTS` through the shell (arguments are
// shell words, so quote what holds blanks), its exit status and what it wrote.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

Outcome vlum(const std::string& arguments);

// The host program started without the shell and left running: its output thrown away and its
// errors into errors (or thrown away too); trace, when given, is its VLUM_SQL_TRACE; prepare runs
// in the child before vlum starts. A signal that dumps core dumps none.
pid_t StartVlum(const std::vector<std::string>& arguments, const std::string& trace = "",
                const std::function<void()>& prepare = [] {}, const std::string& errors = "/dev/null");

// vlum started as StartVlum starts it, prepare run in the child first, and waited for: its exit
// status and what it wrote on standard error. A run that has not ended within seconds is killed:
// status -1 and "vlum did not end".
Outcome RunPrepared(const std::vector<std::string>& arguments, const std::function<void()>& prepare = [] {},
                    int seconds = 60);

// In a child about to start vlum: the library loaded into it before any other (LD_PRELOAD),
// which a sanitized build's run-time library is then told to accept before itself.
void PreloadIntoVlum(const std::string& library);

// In a child about to start vlum: the names first and second exchanged at the moment a race
// would exchange them (shims/ExchangeNames.cpp tells the moments: "realpath", "open",
// "exchange", "rename", "link").
void ExchangeInVlum(const std::string& first, const std::string& second, const std::string& moment);

// Whether a file whose name starts with prefix shows in the directory within a minute.
bool Appears(const std::string& directory, const std::string& prefix);

// A fresh empty directory under the temporary directory, removed with everything in it.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};
