#include "host/RenameWays.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "host/FileFailure.h"
#include "host/OutputTarget.h"

namespace {

// A hard link refused by the file system or for this file, where a copy still serves.
bool linksRefused(int error) { return error == EPERM || error == EMLINK || NotSupported(error); }

// Writes every byte of from into to: 0 or the error number.
int copyBytes(int from, int to) {
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = read(from, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return errno;
        if (got == 0) return 0;
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = write(to, buffer + done, static_cast<size_t>(got - done));
            if (put < 0 && errno == EINTR) continue;
            if (put < 0) return errno;
            done += put;
        }
    }
}

// A descriptor closed when it goes.
class OpenFile {
public:
    explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
    ~OpenFile() {
        if (descriptor_ >= 0) close(descriptor_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int Descriptor() const { return descriptor_; }

private:
    int descriptor_;
};

// Opened without waiting (a FIFO switched in for the old file has no writer to wait for), and
// read only once it is known to be a regular file.
std::unique_ptr<TemporaryFile> copyOldFile(const std::shared_ptr<OutputDirectory>& directory, const std::string& name,
                                           const std::string& what, const DatabaseFiles& database, int& error) {
    const OpenFile old(openat(directory->Descriptor(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat file {};
    if (old.Descriptor() < 0 || fstat(old.Descriptor(), &file) != 0) {
        error = errno;
        return nullptr;
    }
    if (!S_ISREG(file.st_mode)) throw NoRegularFile(what);
    if (database.HoldsFile(file.st_dev, file.st_ino)) throw DisplacesDatabase("gravar", what);
    auto copy = std::make_unique<TemporaryFile>(directory, what);
    error = copyBytes(old.Descriptor(), copy->Descriptor());
    if (error != 0) return nullptr;
    copy->Close(file.st_mode & 07777);
    return copy;
}

}  // namespace

bool NotSupported(int error) { return error == EINVAL || error == EOPNOTSUPP || error == ENOSYS; }

int ExchangeNames(const OutputDirectory& directory, const std::string& one, const std::string& other) {
    const int descriptor = directory.Descriptor();
    return renameat2(descriptor, one.c_str(), descriptor, other.c_str(), RENAME_EXCHANGE) == 0 ? 0 : errno;
}

int RenameOver(const OutputDirectory& directory, const std::string& from, const std::string& to) {
    const int descriptor = directory.Descriptor();
    return renameat(descriptor, from.c_str(), descriptor, to.c_str()) == 0 ? 0 : errno;
}

int RenameToFreeName(TemporaryFile& file, const std::string& name) {
    const int descriptor = file.Directory().Descriptor();
    const char* from = file.Entry().c_str();
    int error = renameat2(descriptor, from, descriptor, name.c_str(), RENAME_NOREPLACE) == 0 ? 0 : errno;
    if (error == 0) {
        file.Forget();
        return 0;
    }
    if (!NotSupported(error)) return error;
    error = linkat(descriptor, from, descriptor, name.c_str(), 0) == 0 ? 0 : errno;
    if (!linksRefused(error)) return error;  // linked: the temporary name goes with the commit's
    // This last way has a window: a file that takes the name between the look and the rename is
    // replaced. Only a file system that neither keeps an existing name nor links comes here.
    struct stat existing {};
    if (fstatat(descriptor, name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0) return EEXIST;
    if (errno != ENOENT) return errno;
    error = renameat(descriptor, from, descriptor, name.c_str()) == 0 ? 0 : errno;
    if (error == 0) file.Forget();
    return error;
}

std::unique_ptr<TemporaryFile> KeepOldFile(const std::shared_ptr<OutputDirectory>& directory, const std::string& name,
                                           const std::string& what, const DatabaseFiles& database, int& error) {
    std::unique_ptr<TemporaryFile> link = TemporaryFile::LinkTo(directory, name, what, error);
    if (link && database.HoldsFile(link->Made().Device, link->Made().Inode)) throw DisplacesDatabase("gravar", what);
    if (link || !linksRefused(error)) return link;
    return copyOldFile(directory, name, what, database, error);
}

Exception DisplacesDatabase(const std::string& verb, const std::string& what) {
    return Exception("Não foi possível " + verb + " " + what +
                     ": o arquivo em seu lugar passou a ser o banco de dados ou um de seus arquivos");
}
