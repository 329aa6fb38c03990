#pragma once

#include <string>

// Where a printed report goes: standard output, or a file that is replaced only once the
// whole text is written.
class OutputFile {
public:
    // An empty path or "-" is standard output. Exception for a path that is the database being
    // read (the same file, however it is spelled) or that exists and is not a regular file; a
    // symbolic link is written through to its target, which must be a regular file and not the
    // database. Checked before the report runs.
    OutputFile(const std::string& path, const std::string& database);

    // Writes into a temporary file created exclusively in the target's directory, then renames
    // it over the target. On failure the temporary file is removed, the target left untouched.
    void Write(const std::string& text) const;

private:
    std::string path_;    // as given, for messages
    std::string target_;  // the file replaced; empty for standard output
};
