// Preloaded into vlum by the tests (LD_PRELOAD): another run removes a file just as this run
// reads its directory. When a listing (readdir) gives the name of the file VLUM_TEST_VANISH, that
// file is removed at once, the first time only: the name was there when listed and is gone at
// the next look.

#include <dirent.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace {

bool removed = false;

template <typename Entry>
Entry* afterListing(Entry* entry) {
    const char* path = std::getenv("VLUM_TEST_VANISH");
    if (!entry || removed || !path) return entry;
    const char* slash = std::strrchr(path, '/');
    if (std::strcmp(entry->d_name, slash ? slash + 1 : path) != 0) return entry;
    if (unlink(path) != 0) std::abort();
    removed = true;
    return entry;
}

template <typename Function>
Function next(const char* name) {
    void* found = dlsym(RTLD_NEXT, name);
    if (!found) std::abort();
    return reinterpret_cast<Function>(found);
}

}  // namespace

extern "C" {

dirent* readdir(DIR* directory) {
    static const auto real = next<dirent* (*)(DIR*)>("readdir");
    return afterListing(real(directory));
}

dirent64* readdir64(DIR* directory) {
    static const auto real = next<dirent64* (*)(DIR*)>("readdir64");
    return afterListing(real(directory));
}
}
