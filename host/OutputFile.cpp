#include "host/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <streambuf>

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

// Buffered writes to a file descriptor, so that a report streams into a file the program
// created itself and never reopens by name.
class DescriptorBuffer : public std::streambuf {
public:
    explicit DescriptorBuffer(int descriptor) : descriptor_(descriptor) { setp(buffer_, buffer_ + sizeof buffer_); }
    bool Failed() const { return failed_; }

protected:
    int_type overflow(int_type c) override {
        if (!drain()) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return drain() ? 0 : -1; }

private:
    bool drain() {
        for (char* next = pbase(); next < pptr();) {
            const ssize_t n = write(descriptor_, next, static_cast<size_t>(pptr() - next));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                failed_ = true;
                return false;
            }
            next += n;
        }
        setp(buffer_, buffer_ + sizeof buffer_);
        return true;
    }

    int descriptor_;
    bool failed_ = false;
    char buffer_[1 << 16];
};

}  // namespace

// A file created exclusively (never through an existing name or link) beside the target;
// removed when the output ends unless it was renamed over the target.
struct OutputFile::Temporary {
    explicit Temporary(const fs::path& target) {
        const fs::path directory = target.parent_path().empty() ? fs::path(".") : target.parent_path();
        name = (directory / ("." + target.filename().string() + ".XXXXXX")).string();
        descriptor = mkstemp(name.data());
        if (descriptor < 0) {
            name.clear();
            return;
        }
        buffer = std::make_unique<DescriptorBuffer>(descriptor);
        stream = std::make_unique<std::ostream>(buffer.get());
    }
    ~Temporary() {
        stream.reset();
        buffer.reset();
        if (descriptor >= 0) close(descriptor);
        if (!name.empty()) unlink(name.c_str());
    }

    bool RenameOver(const std::string& target, mode_t mode) {
        stream->flush();
        if (buffer->Failed() || !*stream || fchmod(descriptor, mode) != 0) return false;
        const int closing = descriptor;
        descriptor = -1;
        if (close(closing) != 0 || rename(name.c_str(), target.c_str()) != 0) return false;
        name.clear();
        return true;
    }

    std::string name;
    int descriptor = -1;
    std::unique_ptr<DescriptorBuffer> buffer;
    std::unique_ptr<std::ostream> stream;
};

OutputFile::OutputFile(const std::string& path, const std::string& database) : path_(path) {
    if (isStandardOutput(path)) return;
    struct stat link {};
    if (lstat(path.c_str(), &link) != 0) {
        target_ = path;  // a new file
    } else {
        std::error_code error;
        target_ = S_ISLNK(link.st_mode) ? fs::canonical(path, error).string() : path;
        struct stat file {};
        if (error || stat(target_.c_str(), &file) != 0 || !S_ISREG(file.st_mode))
            throw Exception("--out " + path + " não é um arquivo comum: o relatório não será gravado nele.");
        if (sameFile(file, database))
            throw Exception("--out " + path + " é o próprio banco de dados: o relatório não será gravado nele.");
    }
    temporary_ = std::make_unique<Temporary>(fs::path(target_));
    if (!temporary_->stream) throw Exception("Não foi possível gravar " + path_ + ": " + std::strerror(errno));
}

OutputFile::~OutputFile() = default;

std::ostream& OutputFile::Stream() { return temporary_ ? *temporary_->stream : std::cout; }

void OutputFile::Commit() {
    if (!temporary_) {
        std::cout.flush();
        return;
    }
    struct stat existing {};
    const mode_t mode = stat(target_.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : newFileMode();
    if (!temporary_->RenameOver(target_, mode)) throw Exception("Não foi possível gravar " + path_ + ": " + std::strerror(errno));
    temporary_.reset();
}
