/*
 * Carries out one name change of a commit and remembers how to reverse it. Place and SetAside
 * record in placed_ the temporary file moved under the name, and in kept_ where the displaced old
 * file now lives. takeKept checks by device and inode that the displaced file is none of the
 * database's. Undo uses these two pointers to exchange or rename back, and leaves the name alone
 * once another program has replaced what the step put there. Discard hands both files to
 * Leftovers.
 */
#include "host/CommitStep.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "host/FileFailure.h"
#include "host/RenameWays.h"

namespace {

// How many times a step looks at its name again when another program changed it meanwhile.
constexpr int kAttempts = 4;

}  // namespace

CommitStep::CommitStep(std::shared_ptr<OutputDirectory> directory, std::string name, std::string what)
    : directory_(std::move(directory)), name_(std::move(name)), what_(std::move(what)) {}

CommitStep::~CommitStep() = default;

std::unique_ptr<CommitStep> CommitStep::Place(TemporaryFile& file, const std::string& name, const DatabaseFiles& database,
                                              bool newOnly) {
    std::unique_ptr<CommitStep> step(new CommitStep(file.SharedDirectory(), name, file.What()));
    step->placed_ = &file;
    // Each attempt looks at the name afresh. ENOENT or EEXIST from the move means another program
    // created or removed the name between the look and the move, so replace versus new name is
    // decided again, up to kAttempts times.
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        struct stat old {};
        int error = 0;
        if (fstatat(file.Directory().Descriptor(), name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0) {
            if (newOnly) throw Exception("Arquivo já existe: " + file.What());
            if (S_ISDIR(old.st_mode)) throw FileFailure("gravar", file.What(), EISDIR);  // as a rename over it fails
            error = step->replace(database);
        } else if (errno != ENOENT) {
            throw FileFailure("gravar", file.What(), errno);
        } else {
            error = RenameToFreeName(file, name);
        }
        if (error == 0) return step;
        if (error != ENOENT && error != EEXIST) throw FileFailure("gravar", file.What(), error);
    }
    throw Exception("Não foi possível gravar " + file.What() + ": outro programa muda o arquivo ao mesmo tempo");
}

int CommitStep::replace(const DatabaseFiles& database) {
    TemporaryFile& file = *placed_;
    int error = ExchangeNames(*directory_, file.Entry(), name_);
    if (error == 0) {
        kept_ = &file;
        // After an exchange the temporary's entry holds the old file. If that file is a directory,
        // the exchange is reversed and the write fails as a rename over a directory would.
        if (!S_ISDIR(takeKept(database, "gravar").st_mode)) return 0;
        Undo();
        throw FileFailure("gravar", what_, EISDIR);
    }
    // Without an exchange, the old file is first kept under a name of its own and only then is the
    // temporary renamed over the name. When no keep is made, error is returned as it stands.
    if (!NotSupported(error)) return error;
    ownKept_ = KeepOldFile(directory_, name_, what_, database, error);
    if (!ownKept_) return error;
    if (error = RenameOver(*directory_, file.Entry(), name_); error != 0) throw FileFailure("gravar", what_, error);
    file.Forget();
    kept_ = ownKept_.get();
    return 0;
}

std::unique_ptr<CommitStep> CommitStep::SetAside(const std::shared_ptr<OutputDirectory>& directory, const std::string& name,
                                                 const std::string& what, const DatabaseFiles& database) {
    std::unique_ptr<CommitStep> step(new CommitStep(directory, name, what));
    step->ownKept_ = std::make_unique<TemporaryFile>(directory, what, "remover");
    step->ownKept_->Release();
    if (const int error = RenameOver(*directory, name, step->ownKept_->Entry()); error != 0) {
        // ENOENT: nothing had the name, so there is nothing to set aside and no step is returned.
        if (error == ENOENT) return nullptr;
        throw FileFailure("remover", what, error);
    }
    step->kept_ = step->ownKept_.get();
    step->takeKept(database, "remover");
    return step;
}

struct stat CommitStep::takeKept(const DatabaseFiles& database, const std::string& verb) {
    struct stat found {};
    if (fstatat(directory_->Descriptor(), kept_->Entry().c_str(), &found, AT_SYMLINK_NOFOLLOW) != 0) {
        kept_->NowHolds(std::nullopt);  // gone meanwhile: whatever takes the name is not ours
        return found;
    }
    // A file that is not the database's is recorded by identity, so it can later be recognised as
    // the file moved there.
    if (!database.HoldsFile(found.st_dev, found.st_ino)) {
        kept_->NowHolds(FileIdentity::Of(found));
        return found;
    }
    kept_->NowHolds(std::nullopt);
    Undo();
    throw DisplacesDatabase(verb, what_);
}

bool CommitStep::holdsPlaced() const {
    struct stat now {};
    return fstatat(directory_->Descriptor(), name_.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
           FileIdentity::Of(now) == placed_->Made();
}

// 0 when the name is as it was, or holds what another program put there.
int CommitStep::undo() {
    const int descriptor = directory_->Descriptor();
    // When the name no longer holds the placed file, another program has replaced it since; it is
    // left as is, and this counts as success.
    if (placed_ && !holdsPlaced()) return 0;
    // No old file was kept, so the name was new, and undoing means removing what was placed.
    if (!kept_) return unlinkat(descriptor, name_.c_str(), 0) == 0 ? 0 : errno;
    if (!placed_) {  // set aside: the name is free unless another program took it
        struct stat now {};
        if (fstatat(descriptor, name_.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0) return EEXIST;
        if (errno != ENOENT) return errno;
    }
    // Exchanged: exchanged back, the file placed under the temporary name again.
    if (kept_ == placed_) {
        const int error = ExchangeNames(*directory_, kept_->Entry(), name_);
        if (error == 0) kept_->NowHolds(placed_->Made());
        return error;
    }
    // Kept under its own name: renamed back over the name.
    if (const int error = RenameOver(*directory_, kept_->Entry(), name_); error != 0) return error;
    kept_->Forget();
    return 0;
}

void CommitStep::Undo() {
    const int error = undo();
    if (error == 0) return;
    std::string message = FileFailure("restaurar", what_, error).what();
    if (kept_) {
        message += " (o arquivo anterior ficou em " + kept_->Name() + ")";
        kept_->Forget();
    }
    throw Exception(message);
}

void CommitStep::Discard(Leftovers& leftovers) {
    // Both the kept old file and the placed temporary are offered to Leftovers; a null pointer
    // means that side never existed.
    for (TemporaryFile* file : {kept_, placed_})
        if (file) leftovers.Remove(*file);
}
