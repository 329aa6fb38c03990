#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "platform/data/DatabaseFiles.h"
class FileCommit;
class TemporaryFile;

// Where a printed report (or a chart's picture) goes as it is written: standard output, or a
// file that is replaced only once the whole of it is written.
class OutputFile {
public:
    // An empty path or "-" is standard output. option: the command line's option that named
    // the path ("--out", "--charts"), for messages. The path is checked (CheckOutputTarget)
    // before anything is written, without opening the target or creating anything; a symbolic
    // link is written through to its target.
    OutputFile(const std::string& option, const std::string& path, const DatabaseFiles& database);
    ~OutputFile();  // removes the temporary file, or the old file a commit replaced
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    bool IsStandardOutput() const { return target_.empty(); }
    // The file replaced (a link's target); empty for standard output.
    const std::string& Target() const { return target_; }
    // The stream the output is written to, up to Complete. For a file, the first call creates the
    // temporary file the output is written into: exclusively, in the target's directory; its
    // descriptor stays open until Complete.
    std::ostream& Stream();
    // After a successful run: every write checked and the temporary file flushed to disk and
    // closed with the target's permissions (or those of a new file). Exception naming the option
    // and the path (or standard output) on any write failure, target untouched.
    void Complete();
    // Then, as a step of the commit, the temporary file is to take the target's name (nothing to
    // do for standard output).
    void Place(FileCommit& commit);
    // Complete, then Place in a commit of its own: the target is replaced and its directory
    // flushed to disk, or the target is left as it was.
    void Commit();

private:
    struct Writing;
    std::string what_;    // the option and the path as given, for messages
    std::string target_;  // the file replaced; empty for standard output
    DatabaseFiles database_;  // which the commit may not displace
    std::unique_ptr<TemporaryFile> temporary_;  // from the first Stream() on
    std::unique_ptr<Writing> writing_;          // from the first Stream() to Complete
};
