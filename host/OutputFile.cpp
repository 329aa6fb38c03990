#include "host/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "platform/util/Classes.h"

namespace fs = std::filesystem;

namespace {

bool isStandardOutput(const std::string& path) { return path.empty() || path == "-"; }

bool sameFile(const struct stat& file, const std::string& other) {
    struct stat otherFile {};
    return stat(other.c_str(), &otherFile) == 0 && file.st_dev == otherFile.st_dev && file.st_ino == otherFile.st_ino;
}

// The permissions a new file gets from the process's umask.
mode_t newFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// A file created exclusively (never through an existing name or link) beside the target;
// removed when this object ends unless it was renamed over the target.
class TemporaryFile {
public:
    explicit TemporaryFile(const fs::path& target) {
        const fs::path directory = target.parent_path().empty() ? fs::path(".") : target.parent_path();
        name_ = (directory / ("." + target.filename().string() + ".XXXXXX")).string();
        descriptor_ = mkstemp(name_.data());
        if (descriptor_ < 0) name_.clear();
    }
    ~TemporaryFile() {
        if (descriptor_ >= 0) close(descriptor_);
        if (!name_.empty()) unlink(name_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool Created() const { return descriptor_ >= 0; }

    bool Write(const std::string& text) {
        for (size_t written = 0; written < text.size();) {
            const ssize_t n = write(descriptor_, text.data() + written, text.size() - written);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return false;
            written += static_cast<size_t>(n);
        }
        return true;
    }

    bool SetMode(mode_t mode) { return fchmod(descriptor_, mode) == 0; }

    bool RenameOver(const std::string& target) {
        const int descriptor = descriptor_;
        descriptor_ = -1;
        if (close(descriptor) != 0 || rename(name_.c_str(), target.c_str()) != 0) return false;
        name_.clear();
        return true;
    }

private:
    std::string name_;
    int descriptor_ = -1;
};

}  // namespace

OutputFile::OutputFile(const std::string& path, const std::string& database) : path_(path) {
    if (isStandardOutput(path)) return;
    struct stat link {};
    if (lstat(path.c_str(), &link) != 0) {
        target_ = path;  // a new file
        return;
    }
    std::error_code error;
    target_ = S_ISLNK(link.st_mode) ? fs::canonical(path, error).string() : path;
    struct stat file {};
    if (error || stat(target_.c_str(), &file) != 0 || !S_ISREG(file.st_mode))
        throw Exception("--out " + path + " não é um arquivo comum: o relatório não será gravado nele.");
    if (sameFile(file, database))
        throw Exception("--out " + path + " é o próprio banco de dados: o relatório não será gravado nele.");
}

void OutputFile::Write(const std::string& text) const {
    if (target_.empty()) {
        std::cout << text << std::flush;
        return;
    }
    struct stat existing {};
    const mode_t mode = stat(target_.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : newFileMode();
    TemporaryFile temporary{fs::path(target_)};
    if (!temporary.Created() || !temporary.Write(text) || !temporary.SetMode(mode) || !temporary.RenameOver(target_))
        throw Exception("Não foi possível gravar " + path_ + ": " + std::strerror(errno));
}
