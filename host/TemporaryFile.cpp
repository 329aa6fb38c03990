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

TemporaryFile::TemporaryFile(std::string target, std::string what) : target_(std::move(target)), what_(std::move(what)) {
    const fs::path path(target_);
    const fs::path directory = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    std::string name = (directory / ("." + path.filename().string() + ".XXXXXX")).string();
    const HeldInterrupts held;
    descriptor_ = mkstemp(name.data());
    if (descriptor_ < 0) throw Exception("Não foi possível gravar " + what_ + ": " + std::strerror(errno));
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
    const bool changed = fchmod(closing, mode) == 0;
    const int error = errno;
    if (close(closing) != 0 || !changed)
        throw Exception("Não foi possível gravar " + what_ + ": " + std::strerror(changed ? errno : error));
}

void TemporaryFile::Replace() { rename(0); }

void TemporaryFile::Install() { rename(RENAME_NOREPLACE); }

void TemporaryFile::rename(unsigned flags) {
    const HeldInterrupts held;
    if (renameat2(AT_FDCWD, name_.c_str(), AT_FDCWD, target_.c_str(), flags) != 0) {
        if (errno == EEXIST) throw Exception("Arquivo já existe: " + target_);
        throw Exception("Não foi possível gravar " + what_ + ": " + std::strerror(errno));
    }
    UnregisterForRemoval(name_);
    name_.clear();
}

mode_t NewFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}
