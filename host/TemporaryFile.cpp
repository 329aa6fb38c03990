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

}  // namespace

TemporaryFile::TemporaryFile(std::string target, std::string what) : target_(std::move(target)), what_(std::move(what)) {
    std::string name = DirectoryOf(target_) + "/.vlum.XXXXXX";
    const HeldInterrupts held;
    descriptor_ = mkstemp(name.data());
    if (descriptor_ < 0) fail(what_, errno);
    name_ = std::move(name);
    RegisterForRemoval(name_);
}

TemporaryFile::~TemporaryFile() {
    if (descriptor_ >= 0) close(descriptor_);
    if (name_.empty()) return;
    const HeldInterrupts held;
    unlink(name_.c_str());
    UnregisterForRemoval(name_);
}

void TemporaryFile::Close(mode_t mode) {
    const int closing = descriptor_;
    descriptor_ = -1;
    int error = 0;
    if (fchmod(closing, mode) != 0 || fsync(closing) != 0) error = errno;
    if (close(closing) != 0 && error == 0) error = errno;
    if (error != 0) fail(what_, error);
}

void TemporaryFile::Replace() { rename(0); }

void TemporaryFile::Install() { rename(RENAME_NOREPLACE); }

void TemporaryFile::SyncDirectory() const { ::SyncDirectory(DirectoryOf(target_), what_); }

void TemporaryFile::rename(unsigned flags) {
    const HeldInterrupts held;
    if (renameat2(AT_FDCWD, name_.c_str(), AT_FDCWD, target_.c_str(), flags) != 0) {
        if (errno == EEXIST) throw Exception("Arquivo já existe: " + target_);
        fail(what_, errno);
    }
    UnregisterForRemoval(name_);
    name_.clear();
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
