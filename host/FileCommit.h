#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/InterruptCleanup.h"
class TemporaryFile;

// Files replaced and removed as one: either every change is made, or every file is left as it
// was. Each step keeps what it replaced or removed under a temporary name beside it (removed if
// a signal ends the program), until every step has succeeded and every directory a step changed
// is flushed to disk; only then do the kept files go. Interrupts wait meanwhile.
class FileCommit {
public:
    // Runs steps, which make the changes through Replace and Remove. When any of it fails, every
    // change made is undone in reverse order and the failure goes on; a file that could not be
    // put back is named after it.
    static void Run(const std::function<void(FileCommit&)>& steps);

    // The closed temporary file takes its target's place (TemporaryFile::Replace).
    void Replace(TemporaryFile& file);
    // The file at path goes (a name already free is left so). what: how the user names it, for
    // messages ("Não foi possível remover WHAT: REASON").
    void Remove(const std::string& path, const std::string& what);

private:
    FileCommit();
    ~FileCommit();
    FileCommit(const FileCommit&) = delete;
    FileCommit& operator=(const FileCommit&) = delete;

    void syncDirectories() const;
    [[noreturn]] void undo(const std::exception& failure);
    void discard();

    const HeldInterrupts held_;  // first made, last gone
    std::vector<TemporaryFile*> changed_;  // in the order of the changes
    std::vector<std::unique_ptr<TemporaryFile>> removed_;
};
