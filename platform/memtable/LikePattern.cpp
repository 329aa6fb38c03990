/*
 * Matches text against a LIKE pattern in one pass, keeping a single backtrack point at the last
 * "%" seen; "_" and retries step over whole UTF-8 characters, not bytes.
 */
#include "platform/memtable/LikePattern.h"

namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

size_t NextCharacter(std::string_view text, size_t offset) {
    ++offset;
    while (offset < text.size() && IsContinuationByte(text[offset])) ++offset;
    return offset;
}

}  // namespace

bool LikeMatches(std::string_view text, std::string_view pattern) {
    size_t t = 0, p = 0;
    // Where to resume after the last "%": the pattern after it, and the text it has swallowed so far.
    size_t resumePattern = std::string_view::npos, resumeText = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '%') {
            resumePattern = ++p;
            resumeText = t;
        } else if (p < pattern.size() && pattern[p] == '_') {
            ++p;
            t = NextCharacter(text, t);
        } else if (p < pattern.size() && pattern[p] == text[t]) {
            ++p;
            ++t;
        } else if (resumePattern != std::string_view::npos) {
            // Mismatch after a "%": let it swallow one more character and retry the rest of the
            // pattern. For example, "abcbd" against "a%bd" retries at "cbd", then at "bd", which
            // matches.
            p = resumePattern;
            t = resumeText = NextCharacter(text, resumeText);
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '%') ++p;
    return p == pattern.size();
}
