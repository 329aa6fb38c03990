/*
 * Makes and removes names of the form ".vlum." plus six random characters in an output directory.
 * Such a name holds either a newly created file or a hard link to an existing one. makeName
 * retries fresh names while they are taken. hold records the file's identity and registers the
 * name for removal on interrupt. Remove deletes the name only if it still holds the expected file
 * (holds_, changed by NowHolds), then Forget unregisters it. Close and Release end the
 * descriptor's life.
 */
#include "host/TemporaryFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>

#include "host/FileFailure.h"
#include "host/InterruptCleanup.h"
#include "host/Leftovers.h"

namespace {

// How many fresh names are tried before a run gives up on the directory: a name is taken by
// chance only, so a few in a row mean the directory answers EEXIST to anything.
constexpr int kNameAttempts = 8;

std::string freshName() {
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937_64 random{std::random_device{}()};
    std::string name = ".vlum.";
    // Six picks among 62 letters and digits; sizeof minus one leaves out the terminating null.
    for (int i = 0; i < 6; ++i) name += kLetters[random() % (sizeof kLetters - 1)];
    return name;
}

}  // namespace

TemporaryFile::TemporaryFile(std::shared_ptr<OutputDirectory> directory, std::string what, NoName)
    : directory_(std::move(directory)), what_(std::move(what)) {}

TemporaryFile::TemporaryFile(std::shared_ptr<OutputDirectory> directory, std::string what, const std::string& verb)
    : TemporaryFile(std::move(directory), std::move(what), NoName{}) {
    const HeldInterrupts held;
    const int error = makeName([this](const std::string& name) {
        // O_EXCL fails with EEXIST on any existing name and O_NOFOLLOW refuses a symbolic link.
        // The mode stays 0600 until Close sets the final one.
        descriptor_ = openat(directory_->Descriptor(), name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        return descriptor_ >= 0 ? 0 : errno;
    });
    if (error != 0) throw FileFailure(verb, what_, error);
    struct stat file {};
    // The identity is read from the open descriptor, so it is that of the file just created.
    fstat(descriptor_, &file);
    hold(FileIdentity::Of(file));
}

std::unique_ptr<TemporaryFile> TemporaryFile::LinkTo(std::shared_ptr<OutputDirectory> directory, const std::string& name,
                                                     std::string what, int& error) {
    std::unique_ptr<TemporaryFile> link(new TemporaryFile(std::move(directory), std::move(what), NoName{}));
    const HeldInterrupts held;
    const int descriptor = link->directory_->Descriptor();
    // A taken name (EEXIST) leads to another attempt; any other linkat error returns null with
    // error set.
    error = link->makeName([&](const std::string& free) {
        return linkat(descriptor, name.c_str(), descriptor, free.c_str(), 0) == 0 ? 0 : errno;
    });
    if (error != 0) return nullptr;
    struct stat file {};
    // AT_SYMLINK_NOFOLLOW takes the identity of the entry itself.
    fstatat(descriptor, link->entry_.c_str(), &file, AT_SYMLINK_NOFOLLOW);
    link->hold(FileIdentity::Of(file));
    return link;
}

int TemporaryFile::makeName(const std::function<int(const std::string& name)>& make) {
    int error = EEXIST;
    // The loop stops on success, on any error other than EEXIST, or after 8 attempts. Eight taken
    // names in a row return EEXIST.
    for (int attempt = 0; attempt < kNameAttempts && error == EEXIST; ++attempt) {
        std::string name = freshName();
        error = make(name);
        if (error == 0) entry_ = std::move(name);
    }
    return error;
}

void TemporaryFile::hold(FileIdentity made) {
    made_ = made;
    // made_ and holds_ both start as the new file; held_ marks the name as ours for Remove and
    // Forget.
    holds_ = made;
    held_ = true;
    RegisterForRemoval(Name(), made.Device, made.Inode);
}

TemporaryFile::~TemporaryFile() {
    if (descriptor_ >= 0) close(descriptor_);
    LeftTemporaryFiles().Remove(*this);
}

void TemporaryFile::Close(mode_t mode) {
    const int closing = descriptor_;
    // Reset before any call can fail, so the destructor never closes the descriptor again, even
    // when this throws.
    descriptor_ = -1;
    int error = 0;
    if (fchmod(closing, mode) != 0 || fsync(closing) != 0) error = errno;
    // close is attempted even after fchmod or fsync failed; the first error is the one reported.
    if (close(closing) != 0 && error == 0) error = errno;
    if (error != 0) throw FileFailure("gravar", what_, error);
}

void TemporaryFile::Release() {
    close(descriptor_);
    descriptor_ = -1;
}

void TemporaryFile::NowHolds(std::optional<FileIdentity> file) {
    const HeldInterrupts held;
    holds_ = file;
    if (!held_) return;
    if (file) RegisterForRemoval(Name(), file->Device, file->Inode);
    else UnregisterForRemoval(Name());
}

Removal TemporaryFile::Remove() {
    // A name that is not held (never made, or already removed or forgotten) gives an empty
    // Removal.
    if (!held_) return {};
    const HeldInterrupts held;
    Removal removal;
    struct stat found {};
    if (fstatat(directory_->Descriptor(), entry_.c_str(), &found, AT_SYMLINK_NOFOLLOW) != 0) {
        // A name already gone (ENOENT) counts as removed.
        if (errno != ENOENT) removal.Error = errno;
    } else if (FileIdentity::Of(found) != holds_) {
        removal.Other = FileIdentity::Of(found);
    } else if (unlinkat(directory_->Descriptor(), entry_.c_str(), 0) != 0 && errno != ENOENT) {
        removal.Error = errno;
    }
    // The name stops being ours whatever the outcome.
    Forget();
    return removal;
}

void TemporaryFile::Forget() {
    if (!held_) return;
    const HeldInterrupts held;
    UnregisterForRemoval(Name());
    held_ = false;
}

mode_t NewFileMode() {
    // The umask can only be read by setting it, so it is set to 0 and restored. A mask of 022
    // gives 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}
