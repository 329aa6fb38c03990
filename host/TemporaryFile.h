#pragma once

#include <sys/types.h>

#include <string>

// A new file in the directory of the file it is to become, under a short name of its own
// (".vlum.XXXXXX", so that any name the file system takes for the target works), created
// exclusively, never through an existing name or link. It is removed when the object goes, or
// when a signal ends the program (InterruptCleanup), unless it was renamed to its target.
// Every failure is an Exception "Não foi possível gravar WHAT: REASON", WHAT being how the
// caller names the target to the user.
class TemporaryFile {
public:
    TemporaryFile(std::string target, std::string what);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::string& Name() const { return name_; }
    int Descriptor() const { return descriptor_; }

    // Gives the file its permissions, flushes it to disk (whoever wrote it, through whatever
    // descriptor) and closes the descriptor; the file stays, to be renamed.
    void Close(mode_t mode);
    // Renames the closed file over its target.
    void Replace();
    // Renames the closed file to its target only where nothing exists: Exception "Arquivo já
    // existe: TARGET" when something does.
    void Install();
    // Flushes the target's directory to disk, so that the new name outlasts a power cut.
    void SyncDirectory() const;

private:
    void rename(unsigned flags);

    std::string target_;
    std::string what_;
    std::string name_;  // empty once renamed
    int descriptor_ = -1;
};

// The permissions a new file gets from the process's umask.
mode_t NewFileMode();

// The directory a file's name is in ("." for a bare name).
std::string DirectoryOf(const std::string& file);

// Flushes a directory to disk after names in it were renamed or removed: Exception "Não foi
// possível gravar WHAT: REASON".
void SyncDirectory(const std::string& directory, const std::string& what);
