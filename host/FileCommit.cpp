#include "host/FileCommit.h"

#include <set>
#include <utility>

#include "host/TemporaryFile.h"
#include "platform/util/Classes.h"

FileCommit::FileCommit() = default;

FileCommit::~FileCommit() = default;

void FileCommit::Run(const std::function<void(FileCommit&)>& steps) {
    FileCommit commit;
    try {
        steps(commit);
        commit.syncDirectories();
    } catch (const std::exception& failure) {
        commit.undo(failure);
    }
    commit.discard();
}

void FileCommit::Replace(TemporaryFile& file) {
    file.Replace();
    changed_.push_back(&file);
}

void FileCommit::Remove(const std::string& path, const std::string& what) {
    auto aside = std::make_unique<TemporaryFile>(path, what);
    aside->SetAside();
    changed_.push_back(aside.get());
    removed_.push_back(std::move(aside));
}

// Each directory once, named in a failure as its first change's file is.
void FileCommit::syncDirectories() const {
    std::set<std::string> synced;
    for (const TemporaryFile* file : changed_)
        if (synced.insert(file->Directory()).second) SyncDirectory(file->Directory(), file->What());
}

// Called while the failure is being handled, which it throws again when every file is back.
void FileCommit::undo(const std::exception& failure) {
    std::string unrestored;
    for (auto file = changed_.rbegin(); file != changed_.rend(); ++file) {
        try {
            (*file)->Restore();
        } catch (const std::exception& restoring) {
            unrestored += std::string("\n") + restoring.what();
        }
    }
    if (unrestored.empty()) throw;
    throw Exception(failure.what() + unrestored);
}

void FileCommit::discard() {
    for (TemporaryFile* file : changed_) file->Discard();
}
