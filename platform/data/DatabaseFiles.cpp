#include "platform/data/DatabaseFiles.h"

#include <sys/stat.h>

#include <filesystem>

#include "platform/util/Classes.h"

namespace {

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool existingFile(const std::string& path, struct stat& file) { return stat(path.c_str(), &file) == 0; }

}  // namespace

DatabaseFiles::DatabaseFiles(const std::string& database) {
    if (database.empty()) return;
    files_.push_back({database, PlaceOf(database), "o próprio banco de dados"});
    std::error_code error;
    const std::filesystem::path real = std::filesystem::canonical(database, error);
    const std::string base = error ? database : real.string();
    for (const auto& [suffix, role] : {std::pair{"-journal", "o arquivo de journal do banco de dados"},
                                       std::pair{"-wal", "o arquivo WAL do banco de dados"},
                                       std::pair{"-shm", "o arquivo de memória compartilhada do banco de dados"}}) {
        const std::string path = base + suffix;
        files_.push_back({path, PlaceOf(path), role});
    }
}

void DatabaseFiles::CheckPath(const std::string& what, const std::string& path) const {
    if (const File* file = find(path)) refuse(what, *file);
}

const DatabaseFiles::File* DatabaseFiles::find(const std::string& path) const {
    const std::optional<FilePlace> place = PlaceOf(path);
    struct stat named {};
    const bool exists = existingFile(path, named);
    for (const File& file : files_) {
        struct stat existing {};
        if (SamePlace(place, file.Place) || (exists && existingFile(file.Path, existing) && sameFile(named, existing)))
            return &file;
    }
    return nullptr;
}

void DatabaseFiles::CheckDescriptor(const std::string& what, int descriptor) const {
    struct stat open {};
    if (fstat(descriptor, &open) != 0) return;
    for (const File& file : files_) {
        struct stat existing {};
        if (existingFile(file.Path, existing) && sameFile(open, existing)) refuse(what, file);
    }
}

void DatabaseFiles::refuse(const std::string& what, const File& file) {
    throw EDatabaseError(what + " é " + file.Role + ": nada será gravado nele.");
}
