#include "platform/util/FilePlace.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// As many links in a row as the kernel follows before it gives up (ELOOP).
constexpr int kMaxLinks = 40;

// The path with the symbolic links of its last component followed; a relative link's target
// is read from the link's own directory.
fs::path lastLinkFollowed(fs::path path) {
    for (int followed = 0; followed < kMaxLinks; ++followed) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error))) break;
        const fs::path target = fs::read_symlink(path, error);
        if (error) break;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return path;
}

// An existing file by device and inode, when it is a regular one.
std::optional<RealFile> regularFile(const struct stat& file) {
    if (!S_ISREG(file.st_mode)) return std::nullopt;
    return RealFile{file.st_dev, file.st_ino, std::nullopt};
}

}  // namespace

std::optional<FilePlace> PlaceOf(const std::string& path) {
    const fs::path followed = lastLinkFollowed(path);
    const fs::path directory = followed.parent_path().empty() ? fs::path(".") : followed.parent_path();
    struct stat found {};
    if (path.empty() || stat(directory.c_str(), &found) != 0) return std::nullopt;
    return FilePlace{found.st_dev, found.st_ino, followed.filename().string()};
}

bool SamePlace(const std::optional<FilePlace>& a, const std::optional<FilePlace>& b) { return a && b && *a == *b; }

std::optional<RealFile> RealFileOf(const std::string& path) {
    struct stat file {};
    if (stat(path.c_str(), &file) == 0) return regularFile(file);
    if (errno != ENOENT) return std::nullopt;
    const std::optional<FilePlace> place = PlaceOf(path);
    if (!place) return std::nullopt;
    return RealFile{0, 0, place};
}

std::optional<RealFile> RealFileOfDescriptor(int descriptor) {
    struct stat file {};
    if (fstat(descriptor, &file) != 0) return std::nullopt;
    return regularFile(file);
}
