#include "host/TemporaryFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "host/InterruptCleanup.h"
#include "platform/util/Classes.h"

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const std::string& what, int error) {
    throw Exception("Não foi possível gravar " + what + ": " + std::strerror(error));
}

int renamed(const std::string& from, const std::string& to, unsigned flags) {
    return renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), flags) == 0 ? 0 : errno;
}

// A name of the pattern that nothing holds, created by mkstemp and freed again.
std::string freeName(const std::string& pattern, const std::string& what) {
    std::string name = pattern;
    const int descriptor = mkstemp(name.data());
    if (descriptor < 0) fail(what, errno);
    close(descriptor);
    unlink(name.c_str());
    return name;
}

}  // namespace

TemporaryFile::TemporaryFile(std::string target, std::string what) : target_(std::move(target)), what_(std::move(what)) {
    std::string name = Directory() + "/.vlum.XXXXXX";
    const HeldInterrupts held;
    descriptor_ = mkstemp(name.data());
    if (descriptor_ < 0) fail(what_, errno);
    name_ = std::move(name);
    RegisterForRemoval(name_);
}

TemporaryFile::~TemporaryFile() {
    if (descriptor_ >= 0) close(descriptor_);
    Discard();
}

std::string TemporaryFile::Directory() const { return DirectoryOf(target_); }

void TemporaryFile::Close(mode_t mode) {
    const int closing = descriptor_;
    descriptor_ = -1;
    int error = 0;
    if (fchmod(closing, mode) != 0 || fsync(closing) != 0) error = errno;
    if (close(closing) != 0 && error == 0) error = errno;
    if (error != 0) fail(what_, error);
}

void TemporaryFile::Replace() {
    const HeldInterrupts held;
    int error = renamed(name_, target_, RENAME_EXCHANGE);
    if (error == 0) {
        change_ = Change::Exchanged;
        // A directory made under the target's name meanwhile is not replaced, as a rename over
        // it would not.
        if (struct stat old {}; lstat(name_.c_str(), &old) == 0 && S_ISDIR(old.st_mode)) {
            Restore();
            fail(what_, EISDIR);
        }
        return;
    }
    if (error == ENOENT) error = renamed(name_, target_, RENAME_NOREPLACE);
    if (error == 0) {
        change_ = Change::Created;
        forget(name_);
        return;
    }
    if (error != EINVAL) fail(what_, error);
    replaceThroughLink();
}

// Where the file system exchanges no names: the old file keeps a hard link of its own while the
// new one is renamed over its name.
void TemporaryFile::replaceThroughLink() {
    std::string backup;
    int error = EEXIST;
    while (error == EEXIST) {
        backup = freeName(Directory() + "/.vlum.XXXXXX", what_);
        error = link(target_.c_str(), backup.c_str()) == 0 ? 0 : errno;
    }
    if (error == 0) {
        backup_ = std::move(backup);
        RegisterForRemoval(backup_);
    } else if (error != ENOENT) {  // ENOENT: no old file to keep
        fail(what_, error);
    }
    if (const int renameError = renamed(name_, target_, 0); renameError != 0) {
        unlinkKept(backup_);
        fail(what_, renameError);
    }
    forget(name_);
    change_ = backup_.empty() ? Change::Created : Change::Linked;
}

void TemporaryFile::SetAside() {
    const HeldInterrupts held;
    close(descriptor_);
    descriptor_ = -1;
    if (const int error = renamed(target_, name_, 0); error == 0) change_ = Change::SetAside;
    else if (error != ENOENT) throw Exception("Não foi possível remover " + what_ + ": " + std::strerror(error));
}

void TemporaryFile::Restore() {
    const HeldInterrupts held;
    int error = 0;
    std::string* kept = nullptr;  // where the old file stays when it cannot be put back
    switch (change_) {
        case Change::None: break;
        case Change::Exchanged:
            error = renamed(name_, target_, RENAME_EXCHANGE);
            kept = &name_;
            break;
        case Change::Created: error = unlink(target_.c_str()) == 0 ? 0 : errno; break;
        case Change::Linked:
            error = renamed(backup_, target_, 0);
            kept = &backup_;
            if (error == 0) forget(backup_);
            break;
        case Change::SetAside:
            error = renamed(name_, target_, 0);
            kept = &name_;
            if (error == 0) forget(name_);
            break;
    }
    change_ = Change::None;
    if (error == 0) return;
    std::string message = "Não foi possível restaurar " + what_ + ": " + std::strerror(error);
    if (kept) {
        message += " (o arquivo anterior ficou em " + *kept + ")";
        forget(*kept);
    }
    throw Exception(message);
}

void TemporaryFile::Discard() {
    const HeldInterrupts held;
    unlinkKept(name_);
    unlinkKept(backup_);
    change_ = Change::None;
}

void TemporaryFile::Install() {
    const HeldInterrupts held;
    if (const int error = renamed(name_, target_, RENAME_NOREPLACE); error != 0) {
        if (error == EEXIST) throw Exception("Arquivo já existe: " + target_);
        fail(what_, error);
    }
    forget(name_);
}

void TemporaryFile::SyncDirectory() const { ::SyncDirectory(Directory(), what_); }

void TemporaryFile::unlinkKept(std::string& name) {
    if (name.empty()) return;
    unlink(name.c_str());
    forget(name);
}

void TemporaryFile::forget(std::string& name) {
    UnregisterForRemoval(name);
    name.clear();
}

mode_t NewFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

std::string DirectoryOf(const std::string& file) {
    const fs::path directory = fs::path(file).parent_path();
    return directory.empty() ? "." : directory.string();
}

void SyncDirectory(const std::string& directory, const std::string& what) {
    const int descriptor = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) fail(what, errno);
    const int error = fsync(descriptor) == 0 ? 0 : errno;
    close(descriptor);
    if (error != 0) fail(what, error);
}
