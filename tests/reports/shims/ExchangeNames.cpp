// Preloaded into vlum by the tests (LD_PRELOAD): exchanges two names (renameat2 with
// RENAME_EXCHANGE) at the moment a race would, so that the race happens on every run.
// VLUM_TEST_EXCHANGE="A:B" names them; VLUM_TEST_EXCHANGE_AT says when:
// - "realpath": after each look-up of A through realpath, so that no two look-ups of that name
//   find the same file;
// - "open": while SQLite opens a database, exchanged before sqlite3_open_v2 and back after it.

#include <dlfcn.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <stdio.h>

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

void exchange() {
    const std::string names = setting("VLUM_TEST_EXCHANGE");
    const size_t colon = names.find(':');
    if (colon == std::string::npos) std::abort();
    if (renameat2(AT_FDCWD, names.substr(0, colon).c_str(), AT_FDCWD, names.substr(colon + 1).c_str(), RENAME_EXCHANGE) != 0)
        std::abort();
}

template <typename Function>
Function next(const char* name, const char* version = nullptr) {
    void* found = version ? dlvsym(RTLD_NEXT, name, version) : dlsym(RTLD_NEXT, name);
    if (!found) std::abort();
    return reinterpret_cast<Function>(found);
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
}
