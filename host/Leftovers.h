#pragma once

#include <string>
#include <vector>

#include "host/TemporaryFile.h"
#include "platform/data/DatabaseFiles.h"

// Names of our own a run could not remove, to be told to the user: a name that holds a file
// other than the run's, always by itself; a name whose removal failed with the reason, or, past
// ten, their count in each directory.
class Leftovers {
public:
    // Removes the file's name (TemporaryFile::Remove), keeping what it leaves.
    void Remove(TemporaryFile& file);
    bool Empty() const { return failed_.empty() && others_.empty(); }
    // First each name that holds another file, "Não foi possível remover KIND PATH: o nome agora
    // é de outro arquivo, que ficou nele" ("do banco de dados ou de um de seus arquivos" for one
    // of database's). Then each name whose removal failed, "Não foi possível remover KIND PATH:
    // REASON"; past ten of them, one line a directory, "Não foi possível remover N KINDS
    // (.vlum.XXXXXX) em DIR". kind: "o arquivo temporário"; kinds: "arquivos temporários".
    std::string Lines(const std::string& kind, const std::string& kinds, const DatabaseFiles& database) const;

private:
    struct Failed {
        std::string Directory;
        std::string Path;
        int Error;
    };
    struct Other {
        std::string Path;
        FileIdentity File;
    };
    std::vector<Failed> failed_;
    std::vector<Other> others_;
};

// The temporary files that a failing run could not remove as they went out of scope, to be told
// after the failure's message.
Leftovers& LeftTemporaryFiles();
