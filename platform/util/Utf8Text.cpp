/*
 * Decodes UTF-8 from bytes that may not be valid, and writes code points back as UTF-8.
 * Utf8Sequence is the single decoder: ReaderCharacter, ReaderText and the rewriting helper all
 * read through it, and AppendUtf8 encodes whatever they choose. A byte that begins no valid
 * sequence is handled three ways: shown as "?" (ReaderCharacter), read as code page 1252
 * (Utf8FromStored), or replaced by U+FFFD (Utf8Replacing). The rewriting helper tracks how many
 * bytes it has already copied, so each run of valid bytes is appended as one slice.
 */
#include "platform/util/Utf8Text.h"

#include <array>

#include <utf8proc.h>

namespace {

// Code points of the bytes 0x80 to 0x9F in code page 1252.
constexpr std::array<char32_t, 32> kCp1252High{
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// The text with every valid sequence copied and every byte that begins none replaced by the
// character `invalid` gives it; valid text is copied in one piece.
template <typename Invalid>
std::string rewritten(std::string_view bytes, Invalid invalid) {
    // out stays empty until the first invalid byte, so valid input never builds a copy byte by
    // byte.
    std::string out;
    size_t copied = 0;  // bytes before this are in out
    char32_t code = 0;
    for (size_t i = 0; i < bytes.size();) {
        // ASCII bytes are skipped without a call to the decoder.
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        const size_t length = Utf8Sequence(bytes, i, code);
        if (length > 0) {
            i += length;
            continue;
        }
        // A replacement may take up to three bytes where the input had one, so half again is
        // reserved; this is only a hint to the allocator.
        if (out.empty()) out.reserve(bytes.size() + bytes.size() / 2);
        out.append(bytes.substr(copied, i - copied));
        AppendUtf8(out, invalid(static_cast<unsigned char>(bytes[i])));
        // For "Jos\xE9" the byte E9 at index 3 begins no sequence, because it is cut short: "Jos"
        // is appended, then U+00E9 as C3 A9, and copied becomes 4.
        copied = ++i;
    }
    // copied stays 0 only when no invalid byte was found, since each replacement sets it to at
    // least 1.
    if (copied == 0) return std::string(bytes);
    out.append(bytes.substr(copied));
    return out;
}

}  // namespace

size_t Utf8Sequence(std::string_view text, size_t start, char32_t& code) {
    // start must be below text.size(), because text[start] is read before any check.
    if (static_cast<unsigned char>(text[start]) < 0x80) {
        code = static_cast<unsigned char>(text[start]);
        return 1;
    }
    utf8proc_int32_t value = 0;
    const utf8proc_ssize_t length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + start),
                                                     static_cast<utf8proc_ssize_t>(text.size() - start), &value);
    // utf8proc_iterate is limited to the remaining bytes, so a sequence cut off by the end of text
    // fails here and gives 0.
    if (length <= 0) return 0;
    code = static_cast<char32_t>(value);
    return static_cast<size_t>(length);
}

char32_t Cp1252Character(unsigned char byte) {
    // Only 0x80 to 0x9F differ from Latin-1, so the table index byte - 0x80 lies in 0 to 31.
    return byte >= 0x80 && byte < 0xA0 ? kCp1252High[byte - 0x80] : static_cast<char32_t>(byte);
}

bool IsHiddenFromReader(char32_t code) {
    const bool control = code < 0x20 || (code >= 0x7F && code <= 0x9F);
    const bool bidi = code == 0x200E || code == 0x200F || code == 0x061C || (code >= 0x202A && code <= 0x202E) ||
                      (code >= 0x2066 && code <= 0x2069);
    const bool separator = code == 0x2028 || code == 0x2029;
    // Masking with 0xFFFE catches the last two code points of every plane: U+1FFFF & 0xFFFE is
    // 0xFFFE.
    const bool nonCharacter = (code >= 0xFDD0 && code <= 0xFDEF) || (code & 0xFFFE) == 0xFFFE;
    return control || bidi || separator || nonCharacter;
}

char32_t ReaderCharacter(std::string_view text, size_t start, size_t& length, char32_t tab) {
    char32_t code = 0;
    length = Utf8Sequence(text, start, code);
    if (length == 0) {
        // An invalid byte consumes exactly one byte, so callers advance and try the next byte on
        // its own.
        length = 1;
        return U'?';
    }
    if (code == U'\t') return tab;
    return IsHiddenFromReader(code) ? U'?' : code;
}

std::string ReaderText(std::string_view text, char32_t tab) {
    std::string shown;
    shown.reserve(text.size());
    size_t length = 0;
    // length is always at least 1, so the loop always advances and ends.
    for (size_t i = 0; i < text.size(); i += length) AppendUtf8(shown, ReaderCharacter(text, i, length, tab));
    return shown;
}

void AppendUtf8(std::string& out, char32_t code) {
    // Each branch covers one UTF-8 length: U+00E9 gives 0xC0 | 3 = C3, then 0x80 | 0x29 = A9.
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::string Utf8FromStored(std::string_view bytes) { return rewritten(bytes, Cp1252Character); }

std::string Utf8Replacing(std::string_view bytes) {
    return rewritten(bytes, [](unsigned char) { return kReplacementCharacter; });
}
