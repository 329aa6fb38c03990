#pragma once

#include <sys/types.h>

#include <string>

// A new file in the directory of the file it is to become, under a short name of its own
// (".vlum.XXXXXX", so that any name the file system takes for the target works), created
// exclusively, never through an existing name or link. Whatever its name holds (the new file,
// or the old one Replace or SetAside put there) is removed when the object goes, or when a
// signal ends the program (InterruptCleanup). Every failure is an Exception "Não foi possível
// gravar WHAT: REASON", WHAT being how the caller names the target to the user.
class TemporaryFile {
public:
    TemporaryFile(std::string target, std::string what);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::string& Name() const { return name_; }
    int Descriptor() const { return descriptor_; }
    const std::string& What() const { return what_; }
    // The directory whose names Replace, SetAside and Install change.
    std::string Directory() const;

    // Gives the file its permissions, flushes it to disk (whoever wrote it, through whatever
    // descriptor) and closes the descriptor; the file stays, to be renamed.
    void Close(mode_t mode);
    // Puts the closed file under its target's name at once, keeping the file it replaces until
    // Restore or Discard: under the temporary's name where the file system exchanges two names,
    // else under a hard link of its own beside it.
    void Replace();
    // Instead of writing the file, moves the target aside to the temporary's name, its own name
    // then free, until Restore or Discard. Exception "Não foi possível remover WHAT: REASON".
    void SetAside();
    // Puts back what Replace or SetAside changed: the old file under the target's name, or no
    // file where there was none. When that fails, the old file is left where it was kept:
    // Exception "Não foi possível restaurar WHAT: REASON (o arquivo anterior ficou em KEPT)".
    void Restore();
    // Removes what Replace or SetAside kept, and the temporary file if it is still there.
    void Discard();
    // Renames the closed file to its target only where nothing exists: Exception "Arquivo já
    // existe: TARGET" when something does.
    void Install();
    // Flushes the target's directory to disk, so that the new name outlasts a power cut.
    void SyncDirectory() const;

private:
    enum class Change { None, Exchanged, Created, Linked, SetAside };
    void replaceThroughLink();
    void unlinkKept(std::string& name);  // removes what the name holds and forgets it
    void forget(std::string& name);      // no longer ours to remove

    std::string target_;
    std::string what_;
    std::string name_;    // empty once nothing of ours is left under it
    std::string backup_;  // the old file's hard link, when Replace had to make one
    int descriptor_ = -1;
    Change change_ = Change::None;
};

// The permissions a new file gets from the process's umask.
mode_t NewFileMode();

// The directory a file's name is in ("." for a bare name).
std::string DirectoryOf(const std::string& file);

// Flushes a directory to disk after names in it were renamed or removed: Exception "Não foi
// possível gravar WHAT: REASON".
void SyncDirectory(const std::string& directory, const std::string& what);
