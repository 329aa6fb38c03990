#include "host/OutputFile.h"

#include <sys/stat.h>

#include <cstring>
#include <filesystem>

#include "host/DescriptorBuffer.h"
#include "host/StandardOutput.h"
#include "host/TemporaryFile.h"
#include "platform/util/Classes.h"

namespace fs = std::filesystem;

namespace {

bool isStandardOutput(const std::string& path) { return path.empty() || path == "-"; }

bool sameFile(const struct stat& file, const std::string& other) {
    struct stat otherFile {};
    return stat(other.c_str(), &otherFile) == 0 && file.st_dev == otherFile.st_dev && file.st_ino == otherFile.st_ino;
}

}  // namespace

// The checked stream that writes into the temporary file.
struct OutputFile::Writing {
    explicit Writing(int descriptor) : buffer(descriptor), stream(&buffer) {}

    DescriptorBuffer buffer;
    std::ostream stream;
};

OutputFile::OutputFile(const std::string& option, const std::string& path, const std::string& database)
    : what_(option + " " + path) {
    if (isStandardOutput(path)) return;
    struct stat link {};
    if (lstat(path.c_str(), &link) != 0) {
        target_ = path;  // a new file
    } else {
        std::error_code error;
        target_ = S_ISLNK(link.st_mode) ? fs::canonical(path, error).string() : path;
        struct stat file {};
        if (error || stat(target_.c_str(), &file) != 0 || !S_ISREG(file.st_mode))
            throw Exception(what_ + " não é um arquivo comum: nada será gravado nele.");
        if (sameFile(file, database)) throw Exception(what_ + " é o próprio banco de dados: nada será gravado nele.");
    }
}

OutputFile::~OutputFile() = default;

std::ostream& OutputFile::Stream() {
    if (IsStandardOutput()) return StandardOutput();
    if (!temporary_) {
        temporary_ = std::make_unique<TemporaryFile>(target_, what_);
        writing_ = std::make_unique<Writing>(temporary_->Descriptor());
    }
    return writing_->stream;
}

void OutputFile::Complete() {
    if (IsStandardOutput()) {
        FlushStandardOutput();
        return;
    }
    Stream().flush();
    if (writing_->buffer.Error() != 0)
        throw Exception("Não foi possível gravar " + what_ + ": " + std::strerror(writing_->buffer.Error()));
    writing_.reset();
    struct stat existing {};
    temporary_->Close(stat(target_.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : NewFileMode());
}

void OutputFile::Replace() {
    if (temporary_) temporary_->Replace();
}

void OutputFile::SyncDirectory() {
    if (temporary_) temporary_->SyncDirectory();
}

void OutputFile::Commit() {
    Complete();
    Replace();
    SyncDirectory();
}
