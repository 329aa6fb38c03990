/*
 * Text helpers over UTF-8 strings handled as bytes: trimming, case folding, case-blind comparison
 * and hashing, counting and cutting by code point, and quoting values for messages. Folding goes
 * byte by byte, and each byte is judged together with the byte before it, so the second byte of a
 * Latin-1 letter is recognised by its C3 lead. CompareText, SameText and TextKeyHash all fold
 * through upperByte, so names they call equal also hash equal.
 */
#include <algorithm>
#include <cstddef>
#include <string>

#include "platform/util/SysUtils.h"
#include "platform/util/TextColumns.h"
#include "platform/util/TextKey.h"
#include "platform/util/Utf8Text.h"

// Case rules for UTF-8 text. Besides the ASCII letters, the Latin-1 Supplement letters
// U+00C0..U+00DE and U+00E0..U+00FE pair up 0x20 apart, except U+00D7 (×) and U+00F7 (÷).
// In UTF-8 they are the two-byte sequences C3 80..C3 9E and C3 A0..C3 BE, so a case change
// only touches the second byte and never changes the length of the text.

namespace {

constexpr unsigned char Latin1Lead = 0xC3;

bool isLatin1Upper(unsigned char previous, unsigned char byte) {
    // 0x97 is the second byte of ×, which has no lower-case pair.
    return previous == Latin1Lead && byte >= 0x80 && byte <= 0x9E && byte != 0x97;
}

bool isLatin1Lower(unsigned char previous, unsigned char byte) {
    // 0xB7 is the second byte of ÷; ÿ (C3 BF) lies past the range and stays as it is.
    return previous == Latin1Lead && byte >= 0xA0 && byte <= 0xBE && byte != 0xB7;
}

// The upper-case form of the byte at position i, given the byte before it.
unsigned char upperByte(unsigned char previous, unsigned char byte) {
    if (byte >= 'a' && byte <= 'z') return byte - 0x20;
    if (isLatin1Lower(previous, byte)) return byte - 0x20;
    return byte;
}

unsigned char lowerByte(unsigned char previous, unsigned char byte) {
    if (byte >= 'A' && byte <= 'Z') return byte + 0x20;
    if (isLatin1Upper(previous, byte)) return byte + 0x20;
    return byte;
}

template <typename Fold>
std::string foldText(const std::string& text, Fold fold) {
    std::string result(text.size(), '\0');
    unsigned char previous = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = static_cast<unsigned char>(text[i]);
        result[i] = static_cast<char>(fold(previous, byte));
        // previous is the input byte, not the folded one, so the C3 lead is always seen as it was;
        // C3 itself never folds.
        previous = byte;
    }
    return result;
}

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string Trim(const std::string& text) {
    size_t first = 0, last = text.size();
    while (first < last && static_cast<unsigned char>(text[first]) <= ' ') ++first;
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= ' ') --last;
    return text.substr(first, last - first);
}

std::string UpperCase(const std::string& text) {
    return foldText(text, [](unsigned char, unsigned char byte) -> unsigned char {
        // Only a..z change: "título" gives "TíTULO".
        return byte >= 'a' && byte <= 'z' ? byte - 0x20 : byte;
    });
}

std::string AnsiUpperCase(const std::string& text) { return foldText(text, upperByte); }

std::string AnsiLowerCase(const std::string& text) { return foldText(text, lowerByte); }

int CompareText(const std::string& a, const std::string& b) {
    size_t common = a.size() < b.size() ? a.size() : b.size();
    unsigned char previousA = 0, previousB = 0;
    for (size_t i = 0; i < common; ++i) {
        unsigned char byteA = static_cast<unsigned char>(a[i]), byteB = static_cast<unsigned char>(b[i]);
        unsigned char x = upperByte(previousA, byteA), y = upperByte(previousB, byteB);
        // The first differing folded byte decides by byte value: "abc" against "ABD" gives -1,
        // since C < D.
        if (x != y) return x < y ? -1 : 1;
        previousA = byteA;
        previousB = byteB;
    }
    // When the texts are equal up to the shorter length, the shorter one comes first; the result
    // is -1, 0 or 1.
    return (a.size() > b.size()) - (a.size() < b.size());
}

bool SameText(const std::string& a, const std::string& b) { return a.size() == b.size() && CompareText(a, b) == 0; }

// FNV-1a over the upper-case form of each byte.
size_t TextKeyHash::operator()(const std::string& name) const {
    size_t hash = 14695981039346656037ull;
    unsigned char previous = 0;
    for (char c : name) {
        const unsigned char byte = static_cast<unsigned char>(c);
        hash = (hash ^ upperByte(previous, byte)) * 1099511628211ull;
        previous = byte;
    }
    return hash;
}

bool TextKeyEqual::operator()(const std::string& a, const std::string& b) const { return SameText(a, b); }

size_t Utf8Length(const std::string& text) {
    size_t count = 0;
    // Counts every byte not of the form 10xxxxxx: "ação" has six bytes and four characters.
    for (char c : text) count += !isContinuationByte(c);
    return count;
}

std::string Utf8Left(const std::string& text, size_t count) {
    size_t end = 0;
    for (size_t seen = 0; end < text.size(); ++end) {
        // Stops on the lead byte of character number count, counted from zero: for "ação" and 2
        // that is byte 3, giving "aç". A count past the end gives the whole text.
        if (!isContinuationByte(text[end]) && seen++ == count) break;
    }
    return text.substr(0, end);
}

std::string Utf8Cut(const std::string& text, size_t count) {
    return Utf8Length(text) > count ? Utf8Left(text, count) + "…" : text;
}

std::string QuotedValue(const std::string& value) {
    constexpr size_t kShownLength = 80;
    const std::string_view shown = LeadingCharacters(value, kShownLength);
    return "'" + ReaderText(shown, U'?') + (shown.size() < value.size() ? "…'" : "'");
}
