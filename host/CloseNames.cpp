/*
 * Picks, from a list of candidate names, those close to a given name. Both are lowercased first. A
 * candidate is kept when its edit distance is at most kMaxEdits or when either name contains the
 * other. Candidates keep their order and original spelling.
 */
#include "host/CloseNames.h"

#include <algorithm>

#include "platform/util/SysUtils.h"

namespace {

constexpr size_t kMaxEdits = 3;

// Levenshtein distance: insertions, deletions and substitutions of bytes.
size_t editDistance(const std::string& a, const std::string& b) {
    // Only two rows of the distance table are kept. previous holds the distances for the first i-1
    // bytes of a. For example, "kitten" against "sitting" ends at 3.
    std::vector<size_t> previous(b.size() + 1), current(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) previous[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        current[0] = i;
        for (size_t j = 1; j <= b.size(); ++j)
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
        std::swap(previous, current);
    }
    return previous[b.size()];
}

}  // namespace

std::vector<std::string> CloseNames(const std::string& name, const std::vector<std::string>& candidates) {
    const std::string wanted = AnsiLowerCase(name);
    std::vector<std::string> close;
    // An empty name is found inside every candidate, so without this check every candidate would
    // be offered.
    if (wanted.empty()) return close;
    for (const std::string& candidate : candidates) {
        const std::string known = AnsiLowerCase(candidate);
        if (editDistance(wanted, known) <= kMaxEdits || known.find(wanted) != std::string::npos ||
            wanted.find(known) != std::string::npos)
            close.push_back(candidate);
    }
    return close;
}
