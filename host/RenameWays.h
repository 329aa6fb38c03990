#pragma once

#include <memory>
#include <string>

#include "host/OutputDirectory.h"
#include "host/TemporaryFile.h"
#include "platform/data/DatabaseFiles.h"

// The ways a commit changes a name in a directory, for each kind of file system: where the file
// system exchanges two names, where it only renames over a name (exFAT, FAT), where it takes no
// flags to a rename (NFS, 9p, many FUSE file systems), and where it makes no hard links. Each
// gives 0 or the system's error number; names are taken relative to the directory's descriptor.

// Whether the file system does not do what was asked, rather than refusing it for this file
// (EPERM: an immutable file, an append-only or sticky directory, which the other ways meet too).
bool NotSupported(int error);

int ExchangeNames(const OutputDirectory& directory, const std::string& one, const std::string& other);
int RenameOver(const OutputDirectory& directory, const std::string& from, const std::string& to);

// The temporary file takes name only where nothing has that name (EEXIST when something has):
// by a rename that keeps an existing name; where that is not supported, by a hard link (the
// temporary's name stays ours, for the commit to remove with its other names); where links are
// refused too, by a plain rename once the name is seen free.
int RenameToFreeName(TemporaryFile& file, const std::string& name);

// The old file at name kept under a temporary name of its own before another file is renamed
// over it: a hard link to it, or where links are refused a copy of its bytes, flushed to disk,
// with its permissions. Null with error set when neither can be made (ENOENT: no file has the
// name now); Exception when the file is the database or one of its files, and, for a copy,
// "WHAT não é um arquivo comum: nada será gravado nele." when it is no regular file.
std::unique_ptr<TemporaryFile> KeepOldFile(const std::shared_ptr<OutputDirectory>& directory, const std::string& name,
                                           const std::string& what, const DatabaseFiles& database, int& error);

// "Não foi possível VERB WHAT: o arquivo em seu lugar passou a ser o banco de dados ..." for a
// file a commit was to displace or set aside that is the database or one of its files. verb:
// "gravar", "remover".
Exception DisplacesDatabase(const std::string& verb, const std::string& what);
