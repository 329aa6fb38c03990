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

// In a child about to start vlum: the library loaded into it before any other (LD_PRELOAD),
// which a sanitized build's run-time library is then told to accept before itself.
void PreloadIntoVlum(const std::string& library);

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
