/*
 * Takes exclusive flock locks on a set of output directories for the life of one DirectoryLocks
 * object. The constructor drops duplicate directories by device and inode and locks the rest in
 * that order. If a lock fails, it releases the locks it already holds before throwing. The
 * destructor releases them all.
 */
#include "host/DirectoryLocks.h"

#include <sys/file.h>

#include <algorithm>
#include <cerrno>
#include <iostream>
#include <utility>

#include "host/FailureMessage.h"
#include "host/FileFailure.h"

namespace {

std::pair<dev_t, ino_t> identity(const std::shared_ptr<OutputDirectory>& directory) {
    return {directory->Device(), directory->Inode()};
}

// The lock of the directory, taken at once when it is free; otherwise the run says on standard
// error whom it waits for, then waits. 0 or the system's error.
int lock(const OutputDirectory& directory) {
    // A non-blocking attempt comes first, so the waiting message is printed only when some other
    // holder has the lock.
    if (flock(directory.Descriptor(), LOCK_EX | LOCK_NB) == 0) return 0;
    if (errno != EWOULDBLOCK) return errno;
    std::cerr << ShownMessage("Aguardando outro programa que grava no diretório " + directory.Path() +
                              " (Ctrl-C encerra a espera).")
              << "\n";
    int result = 0;
    // The blocking wait is retried on EINTR, so a signal whose handler returns does not turn the
    // wait into a failure.
    do result = flock(directory.Descriptor(), LOCK_EX);
    while (result != 0 && errno == EINTR);
    return result == 0 ? 0 : errno;
}

}  // namespace

DirectoryLocks::DirectoryLocks(const std::vector<std::shared_ptr<OutputDirectory>>& directories) {
    std::vector<std::shared_ptr<OutputDirectory>> distinct = directories;
    // Sorting by (device, inode) puts two paths that name one directory side by side for unique,
    // and gives every run the same lock order.
    std::sort(distinct.begin(), distinct.end(), [](const auto& a, const auto& b) { return identity(a) < identity(b); });
    distinct.erase(std::unique(distinct.begin(), distinct.end(),
                               [](const auto& a, const auto& b) { return identity(a) == identity(b); }),
                   distinct.end());
    for (const std::shared_ptr<OutputDirectory>& directory : distinct) {
        if (const int error = lock(*directory); error != 0) {
            // Releases the locks already taken here, because the destructor does not run when the
            // constructor throws.
            unlock();
            throw FileFailure("bloquear", "o diretório " + directory->Path(), error);
        }
        locked_.push_back(directory);
    }
}

DirectoryLocks::~DirectoryLocks() { unlock(); }

void DirectoryLocks::unlock() {
    for (const std::shared_ptr<OutputDirectory>& directory : locked_) flock(directory->Descriptor(), LOCK_UN);
    locked_.clear();
}
