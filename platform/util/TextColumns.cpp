#include "platform/util/TextColumns.h"

#include <algorithm>
#include <new>
#include <stdexcept>

#include <utf8proc.h>

#include "platform/util/Utf8Text.h"

namespace {

const utf8proc_property_t& property(char32_t code) { return *utf8proc_get_property(static_cast<utf8proc_int32_t>(code)); }

bool isRegionalIndicator(char32_t code) { return code >= 0x1F1E6 && code <= 0x1F1FF; }

// Whether a character's code points make an emoji sequence, which terminals draw as one glyph
// two columns wide.
bool isEmojiSequence(const std::vector<char32_t>& codes) {
    if (codes.size() < 2) return false;
    if (isRegionalIndicator(codes[0])) return isRegionalIndicator(codes[1]);
    if (property(codes[0]).boundclass != UTF8PROC_BOUNDCLASS_EXTENDED_PICTOGRAPHIC) return false;
    return std::any_of(codes.begin() + 1, codes.end(),
                       [](char32_t code) { return code == 0x200D || code == 0xFE0F || (code >= 0x1F3FB && code <= 0x1F3FF); });
}

// Whether a character of one code point is, by a quick check, its own composed form: below
// U+0300 (Latin letters with their accents among them) every code point is, and so is one with
// no canonical decomposition (one of compatibility only leaves it as it is).
bool composedAlone(char32_t code) {
    if (code < 0x300) return true;
    const utf8proc_property_t& of = property(code);
    return of.decomp_seqindex == UINT16_MAX || of.decomp_type != 0;
}

// How many code points a code point counts for in a character: those of its canonical
// decomposition (U+0344 two, "ä" two, a Hangul syllable two or three), which composing the
// character may take apart. Below U+00C0 every code point is its own decomposition.
size_t decomposedLength(char32_t code) {
    if (code < 0xC0) return 1;
    utf8proc_int32_t parts[8];
    int boundclass = 0;
    const utf8proc_ssize_t count = utf8proc_decompose_char(static_cast<utf8proc_int32_t>(code), parts, 8,
                                                           UTF8PROC_DECOMPOSE, &boundclass);
    if (count < 0) throw std::runtime_error(utf8proc_errmsg(count));
    return static_cast<size_t>(count);
}

// Whether a code point would join the character before it, whatever that is (a mark, U+034F,
// the joiner U+200D, a skin-tone modifier, a spacing mark).
bool joinsTheOneBefore(char32_t code) {
    if (code < 0x300) return false;
    int state = 0;
    return !utf8proc_grapheme_break_stateful('a', static_cast<utf8proc_int32_t>(code), &state);
}

}  // namespace

bool ShownCharacters::Next() {
    start_ = end_;
    composed_ = false;
    if (start_ >= text_.size()) return false;
    // An ASCII character before another or at the end is a character of its own: no code point
    // of ASCII joins the one before it.
    const auto byte = static_cast<unsigned char>(text_[start_]);
    if (byte < 0x80 && (start_ + 1 == text_.size() || static_cast<unsigned char>(text_[start_ + 1]) < 0x80)) {
        size_t length = 1;
        codes_.assign(1, ReaderCharacter(text_, start_, length));
        end_ = start_ + 1;
        full_ = false;
        return true;
    }
    size_t length = 0;
    const char32_t first = ReaderCharacter(text_, start_, length);
    end_ = start_ + length;
    if (full_ && !utf8proc_grapheme_break_stateful(static_cast<utf8proc_int32_t>(last_), static_cast<utf8proc_int32_t>(first),
                                                   &breakState_)) {
        // A code point past the most a character holds, which would still join it.
        codes_.assign(1, U'?');
        last_ = first;
        return true;
    }
    codes_.assign(1, first);
    last_ = first;
    breakState_ = 0;
    full_ = false;
    // Each code point counts as its decomposition, so that the character composed holds no more
    // than those counted. One that begins with a code point joining the one before it has no
    // base to count apart: no more than kMaxJoined in all. Counted once a code point joins it.
    size_t counted = 0;
    size_t most = 0;
    while (end_ < text_.size()) {
        const char32_t next = ReaderCharacter(text_, end_, length);
        const int stateBefore = breakState_;
        if (utf8proc_grapheme_break_stateful(static_cast<utf8proc_int32_t>(last_), static_cast<utf8proc_int32_t>(next),
                                             &breakState_))
            break;
        if (most == 0) {
            most = kMaxJoined + (joinsTheOneBefore(first) ? 0 : 1);
            counted = decomposedLength(first);
        }
        const size_t weight = decomposedLength(next);
        if (counted + weight > most) {
            // The character is full: the next call finds this code point joining it again.
            breakState_ = stateBefore;
            full_ = true;
            break;
        }
        codes_.push_back(next);
        counted += weight;
        last_ = next;
        end_ += length;
    }
    return true;
}

std::string_view ShownCharacters::Text() {
    Compose();
    return shown_;
}

int ShownCharacters::Columns() {
    Compose();
    return columns_;
}

void ShownCharacters::Compose() {
    if (composed_) return;
    composed_ = true;
    shown_.clear();
    if (codes_.size() == 1 && codes_[0] < 0x80) {
        shown_ += static_cast<char>(codes_[0]);
        columns_ = 1;
        return;
    }
    if (codes_.size() == 1 && composedAlone(codes_[0])) {
        AppendUtf8(shown_, codes_[0]);
    } else {
        for (char32_t code : codes_) AppendUtf8(shown_, code);
        const auto options = static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE);
        utf8proc_ssize_t count = 0;
        do {
            buffer_.resize(std::max(buffer_.size(), static_cast<size_t>(count)));
            count = utf8proc_decompose(reinterpret_cast<const utf8proc_uint8_t*>(shown_.data()),
                                       static_cast<utf8proc_ssize_t>(shown_.size()), buffer_.data(),
                                       static_cast<utf8proc_ssize_t>(buffer_.size()), options);
        } while (count > static_cast<utf8proc_ssize_t>(buffer_.size()));
        if (count >= 0) count = utf8proc_normalize_utf32(buffer_.data(), count, options);
        if (count == UTF8PROC_ERROR_NOMEM) throw std::bad_alloc();
        if (count < 0) throw std::runtime_error(utf8proc_errmsg(count));
        codes_.assign(buffer_.begin(), buffer_.begin() + count);
        shown_.clear();
        for (char32_t code : codes_) AppendUtf8(shown_, code);
    }
    if (isEmojiSequence(codes_)) {
        columns_ = 2;
    } else {
        columns_ = 0;
        for (char32_t code : codes_) columns_ += utf8proc_charwidth(static_cast<utf8proc_int32_t>(code));
    }
    if (columns_ == 0 && start_ == 0) {
        shown_.insert(0, 1, ' ');
        columns_ = 1;
    }
}

std::size_t TextColumns(std::string_view text) {
    ShownCharacters characters(text);
    size_t columns = 0;
    while (characters.Next()) columns += static_cast<size_t>(characters.Columns());
    return columns;
}

std::string_view LeadingCharacters(std::string_view text, std::size_t count) {
    ShownCharacters characters(text);
    for (size_t seen = 0; seen < count && characters.Next(); ++seen) {}
    return text.substr(0, characters.End());
}
