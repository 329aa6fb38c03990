#pragma once

#include <sys/types.h>

#include <string>

// A new file beside the file it is to become (".NAME.XXXXXX" in the target's directory),
// created exclusively, never through an existing name or link. It is removed when the object
// goes, or when SIGINT or SIGTERM interrupts the program, unless it was renamed to its target.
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

    // Gives the file its permissions and closes the descriptor; the file stays, to be renamed.
    void Close(mode_t mode);
    // Renames the file over its target.
    void Replace();
    // Renames the file to its target only where nothing exists: Exception "Arquivo já existe:
    // TARGET" when something does.
    void Install();

private:
    void rename(unsigned flags);

    std::string target_;
    std::string what_;
    std::string name_;  // empty once renamed
    int descriptor_ = -1;
};

// The permissions a new file gets from the process's umask.
mode_t NewFileMode();
