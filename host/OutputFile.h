#pragma once

#include <memory>
#include <ostream>
#include <string>

// Where a printed report goes as it prints: standard output, or a file that is replaced only
// once the whole report is written.
class OutputFile {
public:
    // An empty path or "-" is standard output. Exception for a path that is the database being
    // read (the same file, however it is spelled) or that exists and is not a regular file; a
    // symbolic link is written through to its target, which must be a regular file and not the
    // database. Checked before the report runs, when the temporary file the report is written
    // into is created: exclusively, in the target's directory.
    OutputFile(const std::string& path, const std::string& database);
    ~OutputFile();  // removes the temporary file unless Commit renamed it over the target
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    bool IsStandardOutput() const { return target_.empty(); }
    std::ostream& Stream();
    // After a successful run: the temporary file replaces the target, with the target's
    // permissions (or those of a new file). Exception on any write failure, target untouched.
    void Commit();

private:
    struct Temporary;
    std::string path_;    // as given, for messages
    std::string target_;  // the file replaced; empty for standard output
    std::unique_ptr<Temporary> temporary_;
};
