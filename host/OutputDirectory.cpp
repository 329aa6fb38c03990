/*
 * Opens output directories once per path and shares them. Of returns the live object for a path
 * while any shared_ptr holds it. The destructor closes the descriptor and drops the registry
 * entry. The descriptor is used for locking and syncing, and its device and inode identify the
 * directory.
 */
#include "host/OutputDirectory.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>

#include "host/FileFailure.h"

namespace {

// The directories open now, by the path that named them.
std::map<std::string, std::weak_ptr<OutputDirectory>>& openDirectories() {
    static std::map<std::string, std::weak_ptr<OutputDirectory>> directories;
    return directories;
}

}  // namespace

std::shared_ptr<OutputDirectory> OutputDirectory::Of(const std::string& path, const std::string& what) {
    // An empty path means the current directory, so "" and "." share one entry.
    const std::string named = path.empty() ? "." : path;
    // For a new path, operator[] inserts an empty weak_ptr whose lock() fails, so the directory is
    // opened below. Different spellings of one directory get separate objects.
    std::weak_ptr<OutputDirectory>& shared = openDirectories()[named];
    if (std::shared_ptr<OutputDirectory> open = shared.lock()) return open;
    // O_CLOEXEC keeps the descriptor out of programs this process executes.
    const int descriptor = open(named.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        // A missing directory gets its own wording instead of the system's reason.
        if (errno == ENOENT) throw Exception("Não foi possível gravar " + what + ": o diretório não existe");
        throw FileFailure("gravar", what, errno);
    }
    struct stat directory {};
    fstat(descriptor, &directory);
    std::shared_ptr<OutputDirectory> opened(new OutputDirectory(named, descriptor, directory.st_dev, directory.st_ino));
    shared = opened;
    return opened;
}

OutputDirectory::OutputDirectory(std::string path, int descriptor, dev_t device, ino_t inode)
    : path_(std::move(path)), descriptor_(descriptor), device_(device), inode_(inode) {}

OutputDirectory::~OutputDirectory() {
    close(descriptor_);
    // Removes the registry entry, so a later Of for this path opens the directory again.
    openDirectories().erase(path_);
}

void OutputDirectory::Sync(const std::string& what) const {
    // Calling fsync on the directory descriptor flushes its entries, so renames and removals in it
    // reach the disk.
    if (fsync(descriptor_) != 0) throw FileFailure("gravar", what, errno);
}

std::string DirectoryOf(const std::string& file) {
    const std::filesystem::path directory = std::filesystem::path(file).parent_path();
    // A bare name has no parent, so "r.txt" gives "." while "out/r.txt" gives "out".
    return directory.empty() ? "." : directory.string();
}

std::string NameOf(const std::string& file) { return std::filesystem::path(file).filename().string(); }
