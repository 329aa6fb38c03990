// Preloaded into vlum by the tests (LD_PRELOAD): another run's commit made to fall inside this
// run's. When a rename gives a file the name VLUM_HOOK_NAME (in any directory), the file
// VLUM_HOOK_OTHER is renamed over that name at once, as another run finishing its own commit
// would; then the next flush to disk fails with EIO, so that this run undoes its commit.

#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

bool armed = false;

bool namesHookedFile(const char* path) {
    const char* name = std::getenv("VLUM_HOOK_NAME");
    const char* slash = std::strrchr(path, '/');
    return name && std::strcmp(slash ? slash + 1 : path, name) == 0;
}

int afterRename(int result, int directory, const char* to) {
    if (result != 0 || armed || !namesHookedFile(to)) return result;
    const char* other = std::getenv("VLUM_HOOK_OTHER");
    using Rename = int (*)(int, const char*, int, const char*);
    static const auto real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "renameat"));
    if (other && real(AT_FDCWD, other, directory, to) == 0) armed = true;
    return result;
}

}  // namespace

extern "C" {

int renameat2(int fromDirectory, const char* from, int toDirectory, const char* to, unsigned flags) {
    using Rename2 = int (*)(int, const char*, int, const char*, unsigned);
    static const auto real = reinterpret_cast<Rename2>(dlsym(RTLD_NEXT, "renameat2"));
    return afterRename(real(fromDirectory, from, toDirectory, to, flags), toDirectory, to);
}

int renameat(int fromDirectory, const char* from, int toDirectory, const char* to) {
    using Rename = int (*)(int, const char*, int, const char*);
    static const auto real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "renameat"));
    return afterRename(real(fromDirectory, from, toDirectory, to), toDirectory, to);
}

int fsync(int descriptor) {
    using Fsync = int (*)(int);
    static const auto real = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
    if (!armed) return real(descriptor);
    armed = false;
    errno = EIO;
    return -1;
}

}
