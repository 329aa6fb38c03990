#pragma once

#include <string>

// The host program run as a user runs it: `vlum ARGUMENTS` through the shell (arguments are
// shell words, so quote what holds blanks), its exit status and what it wrote.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

Outcome vlum(const std::string& arguments);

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
