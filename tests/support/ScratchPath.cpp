/*
 * Hands out unique paths inside one mkdtemp directory per process, made on first use and removed
 * at exit.
 */
#include "ScratchPath.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace {

class ScratchDirectory {
public:
    ScratchDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vlum-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp falhou: " + pattern);
        path_ = pattern;
    }
    ~ScratchDirectory() {
        std::error_code ignored;  // a test that still holds a file open must not abort the exit
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace

std::string ScratchPath(const std::string& name) {
    // A function-local static is made on the first call and destroyed at exit, which removes the
    // whole directory.
    static ScratchDirectory directory;
    static int sequence = 0;
    // The counter prefix keeps equal names apart: two calls with "test.db" give "1-test.db" and
    // "2-test.db".
    return (directory.Path() / (std::to_string(++sequence) + "-" + name)).string();
}
