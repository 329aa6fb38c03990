#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/util/Api.h"
#include "platform/util/Classes.h"
#include "platform/util/FilePlace.h"

// The file the connection opens for a database's name: its real path (absolute, every link
// followed, "." and ".." taken as the system takes them), which SQLite can neither read as a
// URI nor tidy into another file. A name that does not lead to a file as it is spelled
// ("base.db/", "nenhum/../base.db", "file:base.db" when no file has that name) is refused:
// EDatabaseError "Não foi possível abrir o banco de dados 'NAME': REASON.".
VLUM_API std::string DatabaseRealPath(const std::string& name);

// "Não foi possível abrir o banco de dados 'NAME': REASON.", the reason told from the system's
// error number ("o arquivo não existe", "é um diretório", "sem permissão para lê-lo", ...).
VLUM_API EDatabaseError DatabaseOpenError(const std::string& name, int error);

// The files SQLite keeps for the database the connection opens for a name, which no output of a
// run may write: the database itself and its rollback journal, WAL and shared-memory files,
// which SQLite names after the database's real file and keeps in that file's directory, whether
// they exist yet or not. None for an empty name. A name that leads to no file as it is spelled,
// which the connection refuses, has those of the file SQLite would tidy it into ("base.db/",
// "nenhum/../base.db" and "file:base.db" give base.db's), so that not even the refusal writes
// one of them.
class VLUM_API DatabaseFiles {
public:
    explicit DatabaseFiles(const std::string& database);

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
    // Whether that device and inode is one of the database's files that exist now.
    bool HoldsFile(dev_t device, ino_t inode) const;

private:
    struct File {
        std::string Path;  // in the real file's directory
        std::optional<FilePlace> Place;
        const char* Role;
    };
    const File* find(const std::string& path) const;
    const File* findDescriptor(int descriptor) const;
    [[noreturn]] static void refuse(const std::string& what, const File& file);

    std::vector<File> files_;  // the database first
};
