#include "platform/util/Utf8Text.h"

#include <array>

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
    std::string out;
    size_t copied = 0;  // bytes before this are in out
    char32_t code = 0;
    for (size_t i = 0; i < bytes.size();) {
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        const size_t length = Utf8Sequence(bytes, i, code);
        if (length > 0) {
            i += length;
            continue;
        }
        if (out.empty()) out.reserve(bytes.size() + bytes.size() / 2);
        out.append(bytes.substr(copied, i - copied));
        AppendUtf8(out, invalid(static_cast<unsigned char>(bytes[i])));
        copied = ++i;
    }
    if (copied == 0) return std::string(bytes);
    out.append(bytes.substr(copied));
    return out;
}

}  // namespace

size_t Utf8Sequence(std::string_view text, size_t start, char32_t& code) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(start);
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    size_t length = 0;
    unsigned char lowest = 0x80, highest = 0xBF;  // range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) lowest = 0xA0;   // overlong below U+0800
        if (lead == 0xED) highest = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) lowest = 0x90;   // overlong below U+10000
        if (lead == 0xF4) highest = 0x8F;  // above U+10FFFF
    }
    if (length == 0 || length > text.size() - start) return 0;
    if (byte(start + 1) < lowest || byte(start + 1) > highest) return 0;
    char32_t value = lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        if ((byte(start + k) & 0xC0) != 0x80) return 0;
        value = (value << 6) | (byte(start + k) & 0x3F);
    }
    code = value;
    return length;
}

char32_t Cp1252Character(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? kCp1252High[byte - 0x80] : static_cast<char32_t>(byte);
}

bool IsHiddenFromReader(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2066 && code <= 0x2069) || code == 0x2028 || code == 0x2029 || code == 0xFFFE || code == 0xFFFF;
}

void AppendUtf8(std::string& out, char32_t code) {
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
