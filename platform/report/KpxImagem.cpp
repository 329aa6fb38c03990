/*
 * Recognises an image from its leading bytes and reads its width and height from the format's
 * header, returning a TnImagem that keeps all the bytes. Reconhecer tests signatures in the order
 * PNG, GIF, BMP, JPEG. The first three read fixed header offsets after a length check, and JPEG
 * walks its segments in jpeg(). Every result passes through imagem(), which refuses a zero size or
 * one that does not fit an int.
 */
#include "platform/report/KpxImagem.h"

#include <cstdint>
#include <string_view>

namespace {

// Reads count bytes starting at at, most significant first. Callers check the length beforehand,
// and count is at most 4, so the value fits.
uint32_t bigEndian(const std::string& bytes, size_t at, size_t count) {
    uint32_t value = 0;
    for (size_t i = 0; i < count; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Least significant byte first: the bytes 0x40 0x01 read as 0x0140, which is 320.
uint32_t littleEndian(const std::string& bytes, size_t at, size_t count) {
    uint32_t value = 0;
    for (size_t i = count; i > 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i - 1]);
    return value;
}

bool startsWith(const std::string& bytes, std::string_view signature) {
    return bytes.size() >= signature.size() && bytes.compare(0, signature.size(), signature) == 0;
}

std::optional<TnImagem> imagem(const char* formato, uint32_t largura, uint32_t altura, const std::string& bytes) {
    // A size above INT32_MAX would turn negative in the int fields, so it is refused along with
    // zero.
    if (largura == 0 || altura == 0 || largura > INT32_MAX || altura > INT32_MAX) return std::nullopt;
    return TnImagem{formato, static_cast<int>(largura), static_cast<int>(altura), bytes};
}

// A JPEG's size is in its start-of-frame segment: walk the segments up to it.
std::optional<TnImagem> jpeg(const std::string& bytes) {
    // Starts past the two-byte start-of-image marker. Each segment is FF, a marker byte, then a
    // two-byte length that counts itself but not the marker.
    size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF) return std::nullopt;
        const unsigned char marker = static_cast<unsigned char>(bytes[at + 1]);
        const size_t length = bigEndian(bytes, at + 2, 2);
        // Markers C0-CF are frames except C4, C8 and CC, which are not start-of-frame segments.
        const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            if (at + 9 > bytes.size()) return std::nullopt;
            // A frame segment gives the height before the width: the height is at offset 5 from
            // the FF, the width at 7.
            return imagem("JPEG", bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2), bytes);
        }
        // A length under 2 would not get past its own length field, so it ends the walk.
        if (length < 2) return std::nullopt;
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<TnImagem> TnImagem::Reconhecer(const std::string& bytes) {
    if (startsWith(bytes, "\x89PNG\r\n\x1A\n")) {
        if (bytes.size() < 24 || bytes.compare(12, 4, "IHDR") != 0) return std::nullopt;
        return imagem("PNG", bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4), bytes);
    }
    if (startsWith(bytes, "GIF87a") || startsWith(bytes, "GIF89a")) {
        if (bytes.size() < 10) return std::nullopt;
        return imagem("GIF", littleEndian(bytes, 6, 2), littleEndian(bytes, 8, 2), bytes);
    }
    if (startsWith(bytes, "BM")) {
        if (bytes.size() < 26) return std::nullopt;
        // A top-down bitmap gives its height as a negative number.
        const auto altura = static_cast<int32_t>(littleEndian(bytes, 22, 4));
        // Negating through int64_t keeps INT32_MIN from overflowing. Its magnitude then exceeds
        // INT32_MAX, and imagem refuses it.
        return imagem("BMP", littleEndian(bytes, 18, 4), static_cast<uint32_t>(altura < 0 ? -int64_t{altura} : altura),
                      bytes);
    }
    if (startsWith(bytes, "\xFF\xD8\xFF")) return jpeg(bytes);
    return std::nullopt;
}
