#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/data/DatabaseFiles.h"
#include "platform/util/Api.h"

struct sqlite3;

// The database a name leads to, looked up once: every check of a run and the connection's open
// use this one lookup, so that a link or a directory switched meanwhile cannot make the run read
// one file and keep its outputs off another.
class VLUM_API DatabaseIdentity {
public:
    // Resolves name into its real path (absolute, every link followed, "." and ".." taken as the
    // system takes them), which SQLite can neither read as a URI nor tidy into another file, and
    // takes the device and inode of the file there. Refused: a name that does not lead to a file
    // as it is spelled ("base.db/", "nenhum/../base.db", "file:base.db" when no file has that
    // name), and what is no regular file (a directory, a FIFO, a socket, a device), so that
    // nothing waits for a FIFO's writer. A refusal is kept for Check, so that the run can tell
    // the errors it meets before in their order.
    explicit DatabaseIdentity(std::string name);

    // EDatabaseError "Não foi possível abrir o banco de dados 'NAME': REASON." ("o arquivo não
    // existe", "é um diretório", "não é um arquivo comum", ...) when the name was refused.
    void Check() const;
    const std::string& Name() const { return name_; }  // as given
    // The files no output of the run may write: this database and its companions. For a refused
    // name, those of the file SQLite would open for it ("base.db/", "nenhum/../base.db" and
    // "file:base.db" give base.db's): standard error on one of them is no place for the refusal.
    const DatabaseFiles& Files() const { return files_; }

    // Checks it, then opens the real path read-only through SQLite, taking no link. Straight
    // after the open, before any statement reads it (a read opens the WAL and shared-memory files
    // too), the process must hold exactly one descriptor more than before, a regular file with
    // this identity's device and inode: otherwise the handle is closed and the open refused, "o
    // arquivo foi trocado por outro durante a abertura", and so is a link SQLite refuses on the
    // path. A failed open is refused the same way, with the system's reason ("sem permissão para
    // lê-lo", ...). SQLite opens its files without waiting (O_NONBLOCK), so that a FIFO switched
    // in after the look-up is refused too instead of holding the run. The caller owns the handle
    // and closes it with sqlite3_close_v2.
    sqlite3* OpenReadOnly() const;

private:
    std::string lookUp();  // the reason of a refusal; empty when accepted
    [[noreturn]] void refuse(const std::string& reason) const;
    std::vector<int> openDescriptors() const;

    std::string name_;
    std::string realPath_;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    std::string refusal_;
    DatabaseFiles files_;
};
