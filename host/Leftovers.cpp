#include "host/Leftovers.h"

#include <map>

#include "host/FileFailure.h"

namespace {

constexpr size_t kNamedLeftovers = 10;

}  // namespace

void Leftovers::Add(TemporaryFile& file, int error) {
    names_.push_back({file.Directory().Path(), file.Name(), error});
    file.Forget();
}

std::string Leftovers::Lines(const std::string& kind, const std::string& kinds) const {
    std::string lines;
    if (names_.size() <= kNamedLeftovers) {
        for (const Name& name : names_) lines += std::string(FileFailure("remover", kind + " " + name.Path, name.Error).what()) + "\n";
        return lines;
    }
    std::map<std::string, size_t> counts;
    for (const Name& name : names_) ++counts[name.Directory];
    for (const auto& [directory, count] : counts)
        lines += "Não foi possível remover " + std::to_string(count) + " " + kinds + " (.vlum.XXXXXX) em " + directory + "\n";
    return lines;
}
