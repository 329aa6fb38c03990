#pragma once

#include <string>
#include <vector>

#include "platform/util/Api.h"
#include "platform/util/FilePlace.h"

// The files SQLite keeps for a database, which no output of a run may write: the database
// itself and its rollback journal, WAL and shared-memory files, which SQLite names after the
// database's real file (links followed) and keeps in that file's directory, whether they exist
// yet or not.
class VLUM_API DatabaseFiles {
public:
    explicit DatabaseFiles(const std::string& database);  // none for an empty path

    // EDatabaseError "WHAT é o próprio banco de dados: nada será gravado nele." (or "o arquivo
    // de journal", "o arquivo WAL", "o arquivo de memória compartilhada do banco de dados")
    // when writing path would land on one of them: by its place, however it is spelled or
    // linked, or by device and inode when it exists (a hard link).
    void CheckPath(const std::string& what, const std::string& path) const;
    // The same for an open descriptor (standard output), by device and inode.
    void CheckDescriptor(const std::string& what, int descriptor) const;
    // Whether writing or removing path would touch one of them, as CheckPath tells.
    bool Holds(const std::string& path) const { return find(path) != nullptr; }

private:
    struct File {
        std::string Path;  // in the real file's directory
        std::optional<FilePlace> Place;
        const char* Role;
    };
    const File* find(const std::string& path) const;
    [[noreturn]] static void refuse(const std::string& what, const File& file);

    std::vector<File> files_;  // the database first
};
