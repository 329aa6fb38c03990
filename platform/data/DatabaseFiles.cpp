#include "platform/data/DatabaseFiles.h"

#include <sys/stat.h>

DatabaseFiles::DatabaseFiles(const std::string& realPath, dev_t device, ino_t inode) : device_(device), inode_(inode) {
    for (const auto& [suffix, role] : {std::pair{"", "o próprio banco de dados"},
                                       std::pair{"-journal", "o arquivo de journal do banco de dados"},
                                       std::pair{"-wal", "o arquivo WAL do banco de dados"},
                                       std::pair{"-shm", "o arquivo de memória compartilhada do banco de dados"}}) {
        const std::string path = realPath + suffix;
        files_.push_back({path, PlaceOf(path), role});
    }
}

void DatabaseFiles::CheckPath(const std::string& what, const std::string& path) const {
    if (const File* file = find(path)) refuse(what, *file);
}

const DatabaseFiles::File* DatabaseFiles::find(const std::string& path) const {
    const std::optional<FilePlace> place = PlaceOf(path);
    for (const File& file : files_)
        if (SamePlace(place, file.Place)) return &file;
    struct stat named {};
    return stat(path.c_str(), &named) == 0 ? findFile(named.st_dev, named.st_ino) : nullptr;
}

void DatabaseFiles::CheckDescriptor(const std::string& what, int descriptor) const {
    if (const File* file = findDescriptor(descriptor)) refuse(what, *file);
}

const DatabaseFiles::File* DatabaseFiles::findDescriptor(int descriptor) const {
    struct stat open {};
    return fstat(descriptor, &open) == 0 ? findFile(open.st_dev, open.st_ino) : nullptr;
}

const DatabaseFiles::File* DatabaseFiles::findFile(dev_t device, ino_t inode) const {
    if (files_.empty()) return nullptr;
    if (device == device_ && inode == inode_) return &files_.front();
    for (auto file = files_.begin() + 1; file != files_.end(); ++file) {
        struct stat existing {};
        if (stat(file->Path.c_str(), &existing) == 0 && existing.st_dev == device && existing.st_ino == inode)
            return &*file;
    }
    return nullptr;
}

void DatabaseFiles::refuse(const std::string& what, const File& file) {
    throw EDatabaseError(what + " é " + file.Role + ": nada será gravado nele.");
}
