// Preloaded into vlum by the tests (LD_PRELOAD): exchanges two names (renameat2 with
// RENAME_EXCHANGE, or three renames where the test's file system refuses that) at the moment a
// race would, so that the race happens on every run.
// VLUM_TEST_EXCHANGE="A:B" names them; VLUM_TEST_EXCHANGE_AT says when:
// - "realpath": after each look-up of A through realpath, so that no two look-ups of that name
//   find the same file;
// - "open": while SQLite opens a database, exchanged before sqlite3_open_v2 and back after it;
// - "exchange": around the run's first exchange of two names whose target is A's file name,
//   exchanged before it and back after it;
// - "rename": before the run's first rename (renameat) of the file named as A is;
// - "link": after the run's first hard link (linkat) to the file named as A is, made or refused.
// A name of the run's is told by its last component, as the run names it relative to its
// directory.

#include <dlfcn.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <stdio.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

struct sqlite3;

namespace {

std::string setting(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool exchangingAt(const char* moment) { return setting("VLUM_TEST_EXCHANGE_AT") == moment; }

std::string first() {
    const std::string names = setting("VLUM_TEST_EXCHANGE");
    return names.substr(0, names.find(':'));
}

template <typename Function>
Function next(const char* name, const char* version = nullptr) {
    void* found = version ? dlvsym(RTLD_NEXT, name, version) : dlsym(RTLD_NEXT, name);
    if (!found) std::abort();
    return reinterpret_cast<Function>(found);
}

using Rename2 = int (*)(int, const char*, int, const char*, unsigned);
using Rename = int (*)(int, const char*, int, const char*);

Rename2 realRenameat2() {
    static const auto real = next<Rename2>("renameat2");
    return real;
}

Rename realRenameat() {
    static const auto real = next<Rename>("renameat");
    return real;
}

// 0 or -1: one and other exchanged, through a third name where the call is refused (EINVAL).
int exchange(const std::string& one, const std::string& other) {
    if (realRenameat2()(AT_FDCWD, one.c_str(), AT_FDCWD, other.c_str(), RENAME_EXCHANGE) == 0) return 0;
    if (errno != EINVAL) return -1;
    const std::string aside = one + ".trocando";
    const auto rename = [](const std::string& from, const std::string& to) {
        return realRenameat()(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str());
    };
    return rename(one, aside) == 0 && rename(other, one) == 0 && rename(aside, other) == 0 ? 0 : -1;
}

// Leaves errno as the call before it set it.
void exchange() {
    const int error = errno;
    const std::string names = setting("VLUM_TEST_EXCHANGE");
    const size_t colon = names.find(':');
    if (colon == std::string::npos) std::abort();
    if (exchange(names.substr(0, colon), names.substr(colon + 1)) != 0) std::abort();
    errno = error;
}

std::string lastComponent(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Whether this call, at the moment, is the first on A's file name: true once.
bool firstCallAt(const char* moment, const char* path) {
    static bool called = false;
    if (called || !exchangingAt(moment) || lastComponent(path) != lastComponent(first())) return false;
    called = true;
    return true;
}

}  // namespace

extern "C" {

char* realpath(const char* path, char* resolved) {
    // The version that allocates the result when resolved is null.
    static const auto real = next<char* (*)(const char*, char*)>("realpath", "GLIBC_2.3");
    char* found = real(path, resolved);
    if (exchangingAt("realpath") && path == first()) exchange();
    return found;
}

int sqlite3_open_v2(const char* name, sqlite3** db, int flags, const char* vfs) {
    static const auto real = next<int (*)(const char*, sqlite3**, int, const char*)>("sqlite3_open_v2");
    if (!exchangingAt("open")) return real(name, db, flags, vfs);
    exchange();
    const int result = real(name, db, flags, vfs);
    exchange();
    return result;
}

int renameat2(int fromDirectory, const char* from, int toDirectory, const char* to, unsigned flags) {
    if (!(flags & RENAME_EXCHANGE) || !firstCallAt("exchange", to))
        return realRenameat2()(fromDirectory, from, toDirectory, to, flags);
    exchange();
    const int result = realRenameat2()(fromDirectory, from, toDirectory, to, flags);
    exchange();
    return result;
}

int renameat(int fromDirectory, const char* from, int toDirectory, const char* to) {
    if (firstCallAt("rename", from)) exchange();
    return realRenameat()(fromDirectory, from, toDirectory, to);
}

int linkat(int fromDirectory, const char* from, int toDirectory, const char* to, int flags) {
    static const auto real = next<int (*)(int, const char*, int, const char*, int)>("linkat");
    const int result = real(fromDirectory, from, toDirectory, to, flags);
    if (firstCallAt("link", from)) exchange();
    return result;
}
}
