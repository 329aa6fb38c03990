/*
 * Collects placements and changed directories, then Run locks every directory, holds interrupts
 * and makes the steps. On an exception, undo rolls back every step and always throws. Otherwise,
 * discard removes the kept old files and reports the ones that stayed. The held interrupts and
 * then the locks are released as Run's scope ends.
 */
#include "host/FileCommit.h"

#include <iostream>
#include <set>
#include <utility>

#include "host/DirectoryLocks.h"
#include "host/FailureMessage.h"
#include "host/InterruptCleanup.h"
#include "host/Leftovers.h"

FileCommit::FileCommit(const DatabaseFiles& database) : database_(database) {}

FileCommit::~FileCommit() = default;

void FileCommit::Place(TemporaryFile& file, const std::string& name) {
    // Only a pointer to the TemporaryFile is kept, so the file must outlive Run.
    placements_.push_back({&file, name, false});
    Changes(file.SharedDirectory());
}

void FileCommit::Install(TemporaryFile& file, const std::string& name) {
    placements_.push_back({&file, name, true});
    Changes(file.SharedDirectory());
}

void FileCommit::Changes(const std::shared_ptr<OutputDirectory>& directory) { directories_.push_back(directory); }

void FileCommit::Run(const std::function<void(FileCommit&)>& removals) {
    // Locks are taken before interrupts are held, so a run waiting for another run's lock can
    // still be ended by a signal.
    const DirectoryLocks locks(directories_);
    const HeldInterrupts held;
    try {
        makeChanges(removals);
    } catch (const std::exception& failure) {
        undo(failure);
    }
    // Reached only when no failure occurred, because undo never returns.
    discard();
}

void FileCommit::makeChanges(const std::function<void(FileCommit&)>& removals) {
    for (const Placement& placement : placements_)
        steps_.push_back(CommitStep::Place(*placement.File, placement.Name, database_, placement.NewOnly));
    // Runs after every placement, still under the locks, and may add steps through Remove.
    if (removals) removals(*this);
    syncDirectories();
}

void FileCommit::Remove(const std::shared_ptr<OutputDirectory>& directory, const std::string& name, const std::string& what) {
    // SetAside gives no step when the name is already free, so nothing is recorded to undo or
    // discard.
    if (std::unique_ptr<CommitStep> step = CommitStep::SetAside(directory, name, what, database_)) steps_.push_back(std::move(step));
}

// Each directory once, named in a failure as its first change's file is.
void FileCommit::syncDirectories() const {
    // Each directory is flushed once, even when several steps changed it.
    std::set<std::pair<dev_t, ino_t>> synced;
    for (const std::unique_ptr<CommitStep>& step : steps_)
        if (synced.insert({step->Directory().Device(), step->Directory().Inode()}).second) step->Directory().Sync(step->What());
}

// Called while the failure is being handled, which it throws again when every file is back and
// every temporary file gone.
void FileCommit::undo(const std::exception& failure) {
    std::string message = failure.what();
    for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) {
        try {
            (*step)->Undo();
        } catch (const std::exception& restoring) {
            message += std::string("\n") + restoring.what();
        }
    }
    Leftovers leftovers;
    for (const std::unique_ptr<CommitStep>& step : steps_) step->Discard(leftovers);
    for (const Placement& placement : placements_) leftovers.Remove(*placement.File);
    // The bare throw rethrows the original exception with its own type when every undo succeeded
    // and nothing was left behind.
    if (message == failure.what() && leftovers.Empty()) throw;
    std::string lines = leftovers.Lines("o arquivo temporário", "arquivos temporários", database_);
    // Drops the final line end from Lines, so the combined message does not end in an empty line.
    if (!lines.empty()) lines.pop_back();
    throw Exception(message + (lines.empty() ? "" : "\n" + lines));
}

void FileCommit::discard() {
    Leftovers leftovers;
    for (const std::unique_ptr<CommitStep>& step : steps_) step->Discard(leftovers);
    // Lines is empty when every kept file went, so nothing is printed then.
    std::cerr << ShownMessage(leftovers.Lines("o arquivo anterior", "arquivos anteriores", database_));
}
