#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/CommitStep.h"
#include "host/OutputDirectory.h"
#include "host/TemporaryFile.h"
#include "platform/data/DatabaseFiles.h"

// Files replaced and removed as one: either every change is made, or every file is left as it
// was. The directories it changes are locked first (DirectoryLocks: a commit of another run
// into one of them is waited for); then, with interrupts held, each step keeps what it replaced
// or removed under a temporary name beside it (CommitStep), until every step has succeeded and
// every directory a step changed is flushed to disk; only then do the kept files go, and an old
// file that cannot go is named on standard error (every output is whole: the run goes on). No
// name goes that holds another file than the one the run made or kept there: it is named
// instead, on a line of its own.
class FileCommit {
public:
    // database: the files no step may displace.
    explicit FileCommit(const DatabaseFiles& database);
    ~FileCommit();
    FileCommit(const FileCommit&) = delete;
    FileCommit& operator=(const FileCommit&) = delete;

    // The closed temporary file is to take name in its directory, replacing the file there.
    void Place(TemporaryFile& file, const std::string& name);
    // The same where no file may have the name: "Arquivo já existe: WHAT" otherwise.
    void Install(TemporaryFile& file, const std::string& name);
    // The directory is changed too (by removals).
    void Changes(const std::shared_ptr<OutputDirectory>& directory);

    // Locks the directories, then makes the placements in their order, then runs removals,
    // which decides under the locks what goes and calls Remove. When any of it fails, every
    // change made is undone in reverse order, every temporary file of the placements is removed,
    // and the failure goes on: a file that could not be put back is named after it, and so is a
    // temporary name that holds another file, and a temporary file that could not be removed
    // (past ten, their count and directory).
    void Run(const std::function<void(FileCommit&)>& removals = {});

    // The file name in the directory goes (a name already free is left so). what: how the user
    // names it, for messages ("Não foi possível remover WHAT: REASON").
    void Remove(const std::shared_ptr<OutputDirectory>& directory, const std::string& name, const std::string& what);

private:
    struct Placement {
        TemporaryFile* File;
        std::string Name;
        bool NewOnly;
    };
    void makeChanges(const std::function<void(FileCommit&)>& removals);
    void syncDirectories() const;
    [[noreturn]] void undo(const std::exception& failure);
    void discard();

    const DatabaseFiles& database_;
    std::vector<Placement> placements_;
    std::vector<std::shared_ptr<OutputDirectory>> directories_;
    std::vector<std::unique_ptr<CommitStep>> steps_;  // in the order of the changes
};
