/*
 * Resolves a database name to the file it leads to, builds the open error shown to the user, and
 * records the four files SQLite keeps for that database so outputs can be checked against them.
 * The constructor resolves the name, falling back to the name SQLite would tidy it into, and
 * stores the database, journal, WAL and shared-memory paths with their places. CheckPath,
 * CheckDescriptor and the Holds methods then test a candidate against that list, matching by place
 * or by device and inode. A match in either Check method throws through refuse.
 */
#include "platform/data/DatabaseFiles.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/util/PathFailure.h"

namespace {

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool existingFile(const std::string& path, struct stat& file) { return stat(path.c_str(), &file) == 0; }

// The real path, or empty with error telling why there is none.
std::string realPath(const std::string& name, int& error) {
    // realpath with a null buffer allocates the result, which free releases. errno is copied
    // straight away, but it means something only when the result is empty.
    const std::unique_ptr<char, decltype(&std::free)> real(realpath(name.c_str(), nullptr), &std::free);
    error = errno;
    return real ? std::string(real.get()) : std::string();
}

// The name SQLite would tidy a name into before opening it: a "file:" name's path (up to its
// query), "." and ".." taken without looking at the disk, repeated and trailing "/" dropped.
std::string tidiedName(std::string name) {
    // "file:base.db?mode=ro" gives "base.db". Without '?' or '#', find_first_of returns npos, npos
    // - 5 wraps to a huge count, and substr keeps everything after "file:".
    if (name.rfind("file:", 0) == 0) name = name.substr(5, name.find_first_of("?#", 5) - 5);
    // "nenhum/../base.db" becomes "base.db". "base.db/" keeps its trailing slash here, and the
    // loop below strips it, stopping at one character so that "/" survives.
    std::string tidied = std::filesystem::path(name).lexically_normal().string();
    while (tidied.size() > 1 && tidied.back() == '/') tidied.pop_back();
    return tidied;
}

}  // namespace

std::string DatabaseRealPath(const std::string& name) {
    int error = 0;
    std::string real = realPath(name, error);
    // error is errno from realpath, so the reason names why the lookup failed.
    if (real.empty()) throw DatabaseOpenError(name, error);
    return real;
}

EDatabaseError DatabaseOpenError(const std::string& name, int error) {
    // Reasons that PathLookupFailure knows come first. Only when it gives none does the switch
    // pick one.
    std::string reason = PathLookupFailure(error);
    if (reason.empty()) {
        switch (error) {
            case EISDIR: reason = "é um diretório"; break;
            case EACCES:
            case EPERM: reason = "sem permissão para lê-lo"; break;
            default: reason = "não foi possível lê-lo";
        }
    }
    return EDatabaseError("Não foi possível abrir o banco de dados '" + name + "': " + reason + ".");
}

DatabaseFiles::DatabaseFiles(const std::string& database) {
    int error = 0;
    // An empty name records no files, so no check ever refuses.
    if (database.empty()) return;
    std::string real = realPath(database, error);
    // A name refused as spelled still protects the files of the one SQLite would open, e.g.
    // "base.db/" protects base.db's files.
    if (real.empty()) real = realPath(tidiedName(database), error);
    // When neither name resolves, files_ stays empty.
    if (real.empty()) return;
    for (const auto& [suffix, role] : {std::pair{"", "o próprio banco de dados"},
                                       std::pair{"-journal", "o arquivo de journal do banco de dados"},
                                       std::pair{"-wal", "o arquivo WAL do banco de dados"},
                                       std::pair{"-shm", "o arquivo de memória compartilhada do banco de dados"}}) {
        // Companions are named by appending a suffix to the real path, so they sit in its
        // directory whether or not they exist. The database is pushed first.
        const std::string path = real + suffix;
        // The place is taken now, including for companions that do not exist yet.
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
        // A missing companion fails existingFile, so it can match only by place. Device and inode
        // catch a hard link to an existing one.
        if (SamePlace(place, file.Place) || (exists && existingFile(file.Path, existing) && sameFile(named, existing)))
            return &file;
    }
    return nullptr;
}

void DatabaseFiles::CheckDescriptor(const std::string& what, int descriptor) const {
    if (const File* file = findDescriptor(descriptor)) refuse(what, *file);
}

const DatabaseFiles::File* DatabaseFiles::findDescriptor(int descriptor) const {
    struct stat open {};
    // A descriptor that fstat cannot read matches nothing, so CheckDescriptor does not refuse it.
    if (fstat(descriptor, &open) != 0) return nullptr;
    for (const File& file : files_) {
        struct stat existing {};
        if (existingFile(file.Path, existing) && sameFile(open, existing)) return &file;
    }
    return nullptr;
}

// A file that does not exist now never matches.
bool DatabaseFiles::HoldsFile(dev_t device, ino_t inode) const {
    for (const File& file : files_) {
        struct stat existing {};
        if (existingFile(file.Path, existing) && existing.st_dev == device && existing.st_ino == inode) return true;
    }
    return false;
}

void DatabaseFiles::refuse(const std::string& what, const File& file) {
    throw EDatabaseError(what + " é " + file.Role + ": nada será gravado nele.");
}
