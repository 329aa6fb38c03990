#pragma once

#include <sys/stat.h>

#include <memory>
#include <string>

#include "host/Leftovers.h"
#include "host/OutputDirectory.h"
#include "host/TemporaryFile.h"
#include "platform/data/DatabaseFiles.h"

// One name of a directory that a commit changes, made in the way the file system allows
// (RenameWays), with what it takes to undo it: the file it put there, by device and inode, and
// the old file, kept under a temporary name of its own until Discard. A name of the step's goes
// only while it holds what the step made or kept there (as found right after the move), never
// one of the database's files.
class CommitStep {
public:
    // The closed temporary file takes name in its directory. Whether the name is new or replaced
    // is decided at the moment, a few times over when another program changes it meanwhile; an
    // old file is kept: exchanged with the temporary's name where the file system exchanges two
    // names, else under a hard link or a copy of its own. A file displaced that is the database
    // or one of its files is put back and the step fails. newOnly: the name must be free,
    // Exception "Arquivo já existe: WHAT" otherwise. Exception "Não foi possível gravar WHAT:
    // REASON" when it fails, nothing changed.
    static std::unique_ptr<CommitStep> Place(TemporaryFile& file, const std::string& name, const DatabaseFiles& database,
                                             bool newOnly);
    // The file at name renamed aside to a temporary name of its own; null when no file has the
    // name. Exception "Não foi possível remover WHAT: REASON". A file set aside that is the
    // database or one of its files is put back and the step fails.
    static std::unique_ptr<CommitStep> SetAside(const std::shared_ptr<OutputDirectory>& directory, const std::string& name,
                                                const std::string& what, const DatabaseFiles& database);
    ~CommitStep();

    OutputDirectory& Directory() const { return *directory_; }
    const std::string& What() const { return what_; }

    // Puts the old file back under the name, or frees the name, while the name still holds what
    // this step put there (a file another program put there since is left alone). Exception
    // "Não foi possível restaurar WHAT: REASON (o arquivo anterior ficou em KEPT)".
    void Undo();
    // Removes the old file kept, and the temporary's name while it is still ours; the names
    // that cannot go, or hold another file, join leftovers.
    void Discard(Leftovers& leftovers);

private:
    CommitStep(std::shared_ptr<OutputDirectory> directory, std::string name, std::string what);
    // Replaces the file at the name: 0, the error number of a failure that leaves everything as
    // it was (ENOENT: the name was freed meanwhile), or Exception.
    int replace(const DatabaseFiles& database);
    // What the kept name holds right after a move into it, which Discard may remove there. One
    // of the database's files is put back (Undo), Exception "Não foi possível VERB WHAT: o
    // arquivo em seu lugar passou a ser o banco de dados ...".
    struct stat takeKept(const DatabaseFiles& database, const std::string& verb);
    bool holdsPlaced() const;  // whether the name holds the file placed
    int undo();

    std::shared_ptr<OutputDirectory> directory_;
    std::string name_;
    std::string what_;
    TemporaryFile* placed_ = nullptr;            // the file put under the name, if any
    TemporaryFile* kept_ = nullptr;              // where the old file is kept, if any
    std::unique_ptr<TemporaryFile> ownKept_;     // that name, when it is not the placed file's
};
