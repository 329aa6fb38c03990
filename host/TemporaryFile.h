#pragma once

#include <sys/types.h>

#include <functional>
#include <memory>
#include <string>

#include "host/OutputDirectory.h"

// A name of our own in a directory, short and of its own kind (".vlum.XXXXXX", so that any name
// the file system takes for a target works beside it), never an existing name or link: a new
// file created exclusively, or a new hard link to a file of the directory. Whatever the name
// holds while it is ours (the new file, or an old file a commit keeps there) is removed when the
// object goes, or when a signal ends the program (InterruptCleanup); a removal that fails then
// is said on standard error. Every failure to make it is an Exception "Não foi possível VERB
// WHAT: REASON", WHAT being how the caller names the file to the user.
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
    // The file made, by device and inode.
    dev_t Device() const { return device_; }
    ino_t Inode() const { return inode_; }

    // Gives the file its permissions, flushes it to disk (whoever wrote it, through whatever
    // descriptor) and closes the descriptor; the file stays, to be renamed.
    void Close(mode_t mode);
    // Closes the descriptor of a file nobody wrote, whose name is to take another file.
    void Release();
    // Whether the name is still ours to remove.
    bool Held() const { return held_; }
    // Removes what the name holds: 0, or the system's error number (the name still ours then).
    int Remove();
    // The name holds nothing of ours any more (it was renamed away, or is left as it is).
    void Forget();

private:
    struct NoName {};  // not yet made
    TemporaryFile(std::shared_ptr<OutputDirectory> directory, std::string what, NoName);
    // Makes a fresh name by make (0 or an error number) a few times while a name is taken.
    int makeName(const std::function<int(const std::string& name)>& make);

    std::shared_ptr<OutputDirectory> directory_;
    std::string what_;
    std::string entry_;
    int descriptor_ = -1;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    bool held_ = false;
};

// The permissions a new file gets from the process's umask.
mode_t NewFileMode();
