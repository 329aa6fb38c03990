/*
 * Builds and recognises the file names of a definition's pictures, DEFINITION-N.svg, with N
 * written in decimal without leading zeros.
 */
#include "host/PictureNames.h"

namespace {

const std::string kSuffix = ".svg";

}  // namespace

std::string PictureName(const std::string& definition, std::size_t number) {
    return definition + "-" + std::to_string(number) + kSuffix;
}

bool IsPictureAbove(const std::string& name, const std::string& definition, std::size_t count) {
    const std::string prefix = definition + "-";
    // The name must be longer than prefix plus suffix, so the number taken below is never empty.
    if (name.size() <= prefix.size() + kSuffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - kSuffix.size(), kSuffix.size(), kSuffix) != 0)
        return false;
    const std::string number = name.substr(prefix.size(), name.size() - prefix.size() - kSuffix.size());
    if (number.front() == '0' || number.find_first_not_of("0123456789") != std::string::npos) return false;
    const std::string written = std::to_string(count);
    // Compares decimals as strings, which never overflows: with no leading zeros the longer one is
    // larger ("12" > "9"), and equal lengths compare character by character ("13" > "12").
    return number.size() != written.size() ? number.size() > written.size() : number > written;
}
