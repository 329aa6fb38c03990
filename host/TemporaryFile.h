#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "host/OutputDirectory.h"

// A file by its device and inode.
struct FileIdentity {
    dev_t Device = 0;
    ino_t Inode = 0;

    static FileIdentity Of(const struct stat& file) { return {file.st_dev, file.st_ino}; }
    bool operator==(const FileIdentity&) const = default;
};

// What became of a name of ours that was to go; the name is not ours any more either way.
struct Removal {
    int Error = 0;                     // not removed: the system's error number
    std::optional<FileIdentity> Other;  // not removed: the name holds this other file, left there
};

// A name of our own in a directory, short and of its own kind (".vlum.XXXXXX", so that any name
// the file system takes for a target works beside it), never an existing name or link: a new
// file created exclusively, or a new hard link to a file of the directory. What the name holds
// while it is ours (the new file, or an old file a commit keeps there) is removed when the
// object goes, or when a signal ends the program (InterruptCleanup), as long as it is still that
// file; a name the object cannot remove joins LeftTemporaryFiles. Every failure to make it is an
// Exception "Não foi possível VERB WHAT: REASON", WHAT being how the caller names the file to
// the user.
class TemporaryFile {
public:
    // A new empty file, open for writing. verb: what the caller was doing ("gravar"; "remover"
    // when the name is to keep a file removed).
    TemporaryFile(std::shared_ptr<OutputDirectory> directory, std::string what, const std::string& verb = "gravar");
    // A new hard link to the directory's file name: null, with error set to the system's error
    // number, when the link cannot be made.
    static std::unique_ptr<TemporaryFile> LinkTo(std::shared_ptr<OutputDirectory> directory, const std::string& name,
                                                 std::string what, int& error);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::string& Entry() const { return entry_; }  // the name in the directory
    std::string Name() const { return directory_->PathOf(entry_); }
    OutputDirectory& Directory() const { return *directory_; }
    const std::shared_ptr<OutputDirectory>& SharedDirectory() const { return directory_; }
    int Descriptor() const { return descriptor_; }
    const std::string& What() const { return what_; }
    // The file made (or linked to), by device and inode.
    const FileIdentity& Made() const { return made_; }

    // Gives the file its permissions, flushes it to disk (whoever wrote it, through whatever
    // descriptor) and closes the descriptor; the file stays, to be renamed.
    void Close(mode_t mode);
    // Closes the descriptor of a file nobody wrote, whose name is to take another file.
    void Release();
    // The name holds that file now, which a commit moved there (as found right after the move):
    // the file Remove is to remove. None: the name holds what the run may not remove (the
    // database), to be left where it is.
    void NowHolds(std::optional<FileIdentity> file);
    // Removes the name while it holds its file (the file made, or the one NowHolds gave), as
    // fstatat finds it just before; a name that holds another file is left as it is.
    Removal Remove();
    // The name holds nothing of ours any more (it was renamed away, or is left as it is).
    void Forget();

private:
    struct NoName {};  // not yet made
    TemporaryFile(std::shared_ptr<OutputDirectory> directory, std::string what, NoName);
    // Makes a fresh name by make (0 or an error number) a few times while a name is taken.
    int makeName(const std::function<int(const std::string& name)>& make);
    // The name made holds that file: ours, removed on interrupt while it still holds it.
    void hold(FileIdentity made);

    std::shared_ptr<OutputDirectory> directory_;
    std::string what_;
    std::string entry_;
    int descriptor_ = -1;
    FileIdentity made_;
    std::optional<FileIdentity> holds_;  // what Remove removes
    bool held_ = false;
};

// The permissions a new file gets from the process's umask.
mode_t NewFileMode();
