/*
 * Records what each TemporaryFile removal left behind, split into names now holding another file
 * and names whose removal failed. It renders both as user-facing lines. LeftTemporaryFiles gives
 * one process-wide instance.
 */
#include "host/Leftovers.h"

#include <map>

#include "host/FileFailure.h"

namespace {

constexpr size_t kNamedLeftovers = 10;

}  // namespace

void Leftovers::Remove(TemporaryFile& file) {
    const std::string path = file.Name();
    const Removal removal = file.Remove();
    // A name that now holds another file is recorded even without an error. A removal with neither
    // an error nor another file records nothing.
    if (removal.Other) others_.push_back({path, *removal.Other});
    else if (removal.Error != 0) failed_.push_back({file.Directory().Path(), path, removal.Error});
}

std::string Leftovers::Lines(const std::string& kind, const std::string& kinds, const DatabaseFiles& database) const {
    std::string lines;
    for (const Other& other : others_) {
        const bool isDatabase = database.HoldsFile(other.File.Device, other.File.Inode);
        lines += "Não foi possível remover " + kind + " " + other.Path + ": o nome agora é " +
                 (isDatabase ? "do banco de dados ou de um de seus arquivos" : "de outro arquivo") + ", que ficou nele\n";
    }
    // Up to ten failures are named one by one. With eleven or more, for example 12 in one
    // directory, a single line per directory gives "12 arquivos temporários".
    if (failed_.size() <= kNamedLeftovers) {
        for (const Failed& name : failed_) lines += std::string(FileFailure("remover", kind + " " + name.Path, name.Error).what()) + "\n";
        return lines;
    }
    // The std::map orders the per-directory count lines by directory path.
    std::map<std::string, size_t> counts;
    for (const Failed& name : failed_) ++counts[name.Directory];
    for (const auto& [directory, count] : counts)
        lines += "Não foi possível remover " + std::to_string(count) + " " + kinds + " (.vlum.XXXXXX) em " + directory + "\n";
    return lines;
}

Leftovers& LeftTemporaryFiles() {
    static Leftovers left;
    return left;
}
