#include "host/OutputFile.h"

#include <sys/stat.h>

#include <cstring>

#include "host/DescriptorBuffer.h"
#include "host/OutputTarget.h"
#include "host/StandardOutput.h"
#include "host/TemporaryFile.h"
#include "platform/util/Classes.h"

// The temporary file and the checked stream that writes into it.
struct OutputFile::Temporary {
    Temporary(const std::string& target, const std::string& what)
        : file(target, what), buffer(file.Descriptor()), stream(&buffer) {}

    TemporaryFile file;
    DescriptorBuffer buffer;
    std::ostream stream;
};

OutputFile::OutputFile(const std::string& option, const std::string& path, const DatabaseFiles& database)
    : what_(option + " " + path), target_(CheckOutputTarget(option, path, database)) {
    if (!target_.empty()) temporary_ = std::make_unique<Temporary>(target_, what_);
}

OutputFile::~OutputFile() = default;

std::ostream& OutputFile::Stream() { return temporary_ ? temporary_->stream : StandardOutput(); }

void OutputFile::Complete() {
    if (!temporary_) {
        FlushStandardOutput();
        return;
    }
    temporary_->stream.flush();
    if (temporary_->buffer.Error() != 0)
        throw Exception("Não foi possível gravar " + what_ + ": " + std::strerror(temporary_->buffer.Error()));
    struct stat existing {};
    temporary_->file.Close(stat(target_.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : NewFileMode());
}

void OutputFile::Replace() {
    if (temporary_) temporary_->file.Replace();
}

void OutputFile::Commit() {
    Complete();
    Replace();
}
