#include "host/DirectoryLocks.h"

#include <sys/file.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "host/FileFailure.h"

namespace {

std::pair<dev_t, ino_t> identity(const std::shared_ptr<OutputDirectory>& directory) {
    return {directory->Device(), directory->Inode()};
}

}  // namespace

DirectoryLocks::DirectoryLocks(const std::vector<std::shared_ptr<OutputDirectory>>& directories) {
    std::vector<std::shared_ptr<OutputDirectory>> distinct = directories;
    std::sort(distinct.begin(), distinct.end(), [](const auto& a, const auto& b) { return identity(a) < identity(b); });
    distinct.erase(std::unique(distinct.begin(), distinct.end(),
                               [](const auto& a, const auto& b) { return identity(a) == identity(b); }),
                   distinct.end());
    for (const std::shared_ptr<OutputDirectory>& directory : distinct) {
        int result = 0;
        do result = flock(directory->Descriptor(), LOCK_EX);
        while (result != 0 && errno == EINTR);
        if (result != 0) {
            const int error = errno;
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
