#include "platform/data/DatabaseIdentity.h"

#include <dirent.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>

#include "platform/util/PathFailure.h"

namespace {

// The real path, or empty with error telling why there is none.
std::string realPath(const std::string& name, int& error) {
    const std::unique_ptr<char, decltype(&std::free)> real(realpath(name.c_str(), nullptr), &std::free);
    error = errno;
    return real ? std::string(real.get()) : std::string();
}

// The name SQLite would tidy a name into before opening it: a "file:" name's path (up to its
// query), "." and ".." taken without looking at the disk, repeated and trailing "/" dropped.
std::string tidiedName(std::string name) {
    if (name.rfind("file:", 0) == 0) name = name.substr(5, name.find_first_of("?#", 5) - 5);
    std::string tidied = std::filesystem::path(name).lexically_normal().string();
    while (tidied.size() > 1 && tidied.back() == '/') tidied.pop_back();
    return tidied;
}

// Why the database could not be opened, in the user's words, for the system's error number.
std::string openFailure(int error) {
    if (std::string lookup = PathLookupFailure(error); !lookup.empty()) return lookup;
    switch (error) {
        case EISDIR: return "é um diretório";
        case EACCES:
        case EPERM: return "sem permissão para lê-lo";
        default: return "não foi possível lê-lo";
    }
}

const std::string kSwitched = "o arquivo foi trocado por outro durante a abertura";

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};

// SQLite's open(2), told never to wait: a FIFO switched in after the look-up opens at once, and
// the check after the open refuses it, where a plain open would wait for a writer for ever.
// O_NONBLOCK changes nothing for a regular file.
int openWithoutWaiting(const char* path, int flags, int mode) { return open(path, flags | O_NONBLOCK, mode); }

// Installed once, for every file SQLite opens on this system (its unix file systems share one
// table of system calls).
void sqliteOpensWithoutWaiting() {
    static const int installed = [] {
        sqlite3_vfs* vfs = sqlite3_vfs_find("unix");
        return vfs ? vfs->xSetSystemCall(vfs, "open", reinterpret_cast<sqlite3_syscall_ptr>(&openWithoutWaiting))
                    : SQLITE_NOTFOUND;
    }();
    if (installed != SQLITE_OK) throw EDatabaseError("O SQLite não deixou trocar a sua chamada de abertura de arquivos.");
}

struct CloseDirectory {
    void operator()(DIR* directory) const { closedir(directory); }
};

}  // namespace

DatabaseIdentity::DatabaseIdentity(std::string name) : name_(std::move(name)), refusal_(lookUp()) {
    if (refusal_.empty()) {
        files_ = DatabaseFiles(realPath_, device_, inode_);
        return;
    }
    // What is no regular file has its real path already; a name refused as spelled, the real
    // path of the name SQLite would tidy it into.
    int error = 0;
    const std::string real = realPath_.empty() ? realPath(tidiedName(name_), error) : realPath_;
    if (real.empty()) return;
    struct stat file {};  // left zero, as no file is, when none is there
    stat(real.c_str(), &file);
    files_ = DatabaseFiles(real, file.st_dev, file.st_ino);
}

std::string DatabaseIdentity::lookUp() {
    int error = 0;
    realPath_ = realPath(name_, error);
    if (realPath_.empty()) return openFailure(error);
    struct stat file {};
    if (stat(realPath_.c_str(), &file) != 0) return openFailure(errno);
    if (S_ISDIR(file.st_mode)) return openFailure(EISDIR);
    if (!S_ISREG(file.st_mode)) return "não é um arquivo comum";
    device_ = file.st_dev;
    inode_ = file.st_ino;
    return "";
}

void DatabaseIdentity::Check() const {
    if (!refusal_.empty()) refuse(refusal_);
}

sqlite3* DatabaseIdentity::OpenReadOnly() const {
    Check();
    sqliteOpensWithoutWaiting();
    const std::vector<int> before = openDescriptors();
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(realPath_.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW, nullptr);
    std::unique_ptr<sqlite3, CloseDatabase> db(raw);
    // The real path holds no link: one that SQLite meets on it was switched in meanwhile.
    if (raw != nullptr && sqlite3_extended_errcode(raw) == SQLITE_CANTOPEN_SYMLINK) refuse(kSwitched);
    if (rc != SQLITE_OK) refuse(openFailure(raw != nullptr ? sqlite3_system_errno(raw) : 0));
    const std::vector<int> after = openDescriptors();
    std::vector<int> added;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(added));
    struct stat opened {};
    if (added.size() != 1 || fstat(added.front(), &opened) != 0 || !S_ISREG(opened.st_mode) ||
        opened.st_dev != device_ || opened.st_ino != inode_)
        refuse(kSwitched);
    return db.release();
}

// In increasing order, but the one that reads the list.
std::vector<int> DatabaseIdentity::openDescriptors() const {
    const std::unique_ptr<DIR, CloseDirectory> list(opendir("/proc/self/fd"));
    if (!list) refuse("não foi possível listar os arquivos abertos do programa (/proc/self/fd): " + SystemReason(errno));
    std::vector<int> descriptors;
    while (const dirent* entry = readdir(list.get()))
        if (entry->d_name[0] != '.' && std::atoi(entry->d_name) != dirfd(list.get()))
            descriptors.push_back(std::atoi(entry->d_name));
    std::sort(descriptors.begin(), descriptors.end());
    return descriptors;
}

void DatabaseIdentity::refuse(const std::string& reason) const {
    throw EDatabaseError("Não foi possível abrir o banco de dados '" + name_ + "': " + reason + ".");
}
