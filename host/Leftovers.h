#pragma once

#include <string>
#include <vector>

#include "host/TemporaryFile.h"

// Names of our own a run could not remove, to be told to the user: each one with the reason,
// or, past ten, their count in each directory.
class Leftovers {
public:
    // The name the file holds now could not be removed: it is no longer ours to remove.
    void Add(TemporaryFile& file, int error);
    bool Empty() const { return names_.empty(); }
    // One line each, "Não foi possível remover KIND PATH: REASON"; past ten, one line a directory,
    // "Não foi possível remover N KINDS (.vlum.XXXXXX) em DIR". kind: "o arquivo temporário";
    // kinds: "arquivos temporários".
    std::string Lines(const std::string& kind, const std::string& kinds) const;

private:
    struct Name {
        std::string Directory;
        std::string Path;
        int Error;
    };
    std::vector<Name> names_;
};
