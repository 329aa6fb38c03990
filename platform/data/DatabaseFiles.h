#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/util/Api.h"
#include "platform/util/Classes.h"
#include "platform/util/FilePlace.h"

// The files SQLite keeps for a database, which no output of a run may write: the database
// itself and its rollback journal, WAL and shared-memory files, which SQLite names after the
// database's real file and keeps in that file's directory, whether they exist yet or not. The
// database is the file opened (DatabaseIdentity), by its device and inode; the others are looked
// up by their names when asked. None for a run without a database.
class VLUM_API DatabaseFiles {
public:
    DatabaseFiles() = default;
    // realPath: the database's real path (absolute, no link in it); device and inode: the file
    // there that the connection opens.
    DatabaseFiles(const std::string& realPath, dev_t device, ino_t inode);

    // EDatabaseError "WHAT é o próprio banco de dados: nada será gravado nele." (or "o arquivo
    // de journal", "o arquivo WAL", "o arquivo de memória compartilhada do banco de dados")
    // when writing path would land on one of them: by its place, however it is spelled or
    // linked, or by device and inode when it exists (a hard link).
    void CheckPath(const std::string& what, const std::string& path) const;
    // The same for an open descriptor (standard output), by device and inode.
    void CheckDescriptor(const std::string& what, int descriptor) const;
    // Whether writing or removing path would touch one of them, as CheckPath tells.
    bool Holds(const std::string& path) const { return find(path) != nullptr; }
    // Whether the descriptor is open on one of them.
    bool HoldsDescriptor(int descriptor) const { return findDescriptor(descriptor) != nullptr; }
    // Whether that device and inode is one of them that exists now: the database opened, or its
    // journal, WAL or shared-memory file.
    bool HoldsFile(dev_t device, ino_t inode) const { return findFile(device, inode) != nullptr; }

private:
    struct File {
        std::string Path;  // in the real file's directory
        std::optional<FilePlace> Place;
        const char* Role;
    };
    const File* find(const std::string& path) const;
    const File* findDescriptor(int descriptor) const;
    const File* findFile(dev_t device, ino_t inode) const;
    [[noreturn]] static void refuse(const std::string& what, const File& file);

    std::vector<File> files_;  // the database first
    dev_t device_ = 0;         // the database opened
    ino_t inode_ = 0;
};
