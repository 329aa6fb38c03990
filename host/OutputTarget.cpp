/*
 * Decides, before anything is written, which file an output option will replace. Standard output
 * gives an empty result once descriptor 1 is checked against the database. A path not yet there is
 * given as it is. An existing path must be a regular file, and a symbolic link is resolved to its
 * canonical target.
 */
#include "host/OutputTarget.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/util/Classes.h"

bool IsStandardOutput(const std::string& path) { return path.empty() || path == "-"; }

Exception NoRegularFile(const std::string& what) {
    return Exception(what + " não é um arquivo comum: nada será gravado nele.");
}

void CheckStandardOutput(const DatabaseFiles& database) { database.CheckDescriptor("A saída padrão", STDOUT_FILENO); }

std::string CheckOutputTarget(const std::string& option, const std::string& path, const DatabaseFiles& database) {
    if (IsStandardOutput(path)) {
        CheckStandardOutput(database);
        return "";
    }
    const std::string what = option + " " + path;
    database.CheckPath(what, path);
    struct stat link {};
    // lstat does not follow links, so a link that leads nowhere is still seen here and refused
    // below, rather than taken as a new file.
    if (lstat(path.c_str(), &link) != 0) return path;  // a new file
    struct stat file {};
    if (S_ISLNK(link.st_mode) && stat(path.c_str(), &file) != 0)
        throw Exception(what + " é um link que não leva a nenhum arquivo: nada será gravado.");
    std::error_code error;
    // canonical follows every link in a chain: for out.txt -> ../dados/r.txt it gives the absolute
    // path of r.txt, which is what is then checked and replaced.
    const std::string target = S_ISLNK(link.st_mode) ? std::filesystem::canonical(path, error).string() : path;
    if (error || stat(target.c_str(), &file) != 0 || !S_ISREG(file.st_mode))
        throw NoRegularFile(what);
    return target;
}
