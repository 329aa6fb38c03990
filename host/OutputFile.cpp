/*
 * Writes a report either to standard output or into a temporary file in the target's directory,
 * which the first Stream call creates. Complete checks every write and closes that file with the
 * target's permissions. Place or Commit then gives it the target's name. The order is Stream, then
 * Complete, then Place or Commit; writing_ exists only from the first Stream up to Complete.
 */
#include "host/OutputFile.h"

#include <sys/stat.h>

#include "host/DescriptorBuffer.h"
#include "host/FileCommit.h"
#include "host/FileFailure.h"
#include "host/OutputDirectory.h"
#include "host/OutputTarget.h"
#include "host/StandardOutput.h"
#include "host/TemporaryFile.h"
#include "platform/util/Classes.h"

// The checked stream that writes into the temporary file.
struct OutputFile::Writing {
    explicit Writing(int descriptor) : buffer(descriptor), stream(&buffer) {}

    DescriptorBuffer buffer;
    std::ostream stream;
};

OutputFile::OutputFile(const std::string& option, const std::string& path, const DatabaseFiles& database)
    : what_(option + " " + path), target_(CheckOutputTarget(option, path, database)), database_(database) {}

OutputFile::~OutputFile() = default;

std::ostream& OutputFile::Stream() {
    if (IsStandardOutput()) return StandardOutput();
    if (!temporary_) {
        temporary_ = std::make_unique<TemporaryFile>(OutputDirectory::Of(DirectoryOf(target_), what_), what_);
        writing_ = std::make_unique<Writing>(temporary_->Descriptor());
    }
    return writing_->stream;
}

void OutputFile::Complete() {
    if (IsStandardOutput()) {
        FlushStandardOutput();
        return;
    }
    // Going through Stream rather than writing_ makes the temporary file even when nothing was
    // written, so an empty report still replaces the target.
    Stream().flush();
    if (writing_->buffer.Error() != 0)
        throw FileFailure("gravar", what_, writing_->buffer.Error());
    writing_.reset();
    struct stat existing {};
    // An existing target keeps its permission bits (st_mode & 07777, e.g. 0640); a target not yet
    // there gets NewFileMode. stat follows links, but target_ is already a link's resolved target.
    temporary_->Close(stat(target_.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : NewFileMode());
}

void OutputFile::Place(FileCommit& commit) {
    // Once Complete has run, temporary_ is null only for standard output, which has nothing to
    // rename.
    if (temporary_) commit.Place(*temporary_, NameOf(target_));
}

void OutputFile::Commit() {
    Complete();
    FileCommit commit(database_);
    Place(commit);
    commit.Run();
}
