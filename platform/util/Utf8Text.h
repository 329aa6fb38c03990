#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/util/Api.h"

// Text as bytes that should be UTF-8 but need not be. A sequence is valid UTF-8 when it is
// ASCII or the shortest encoding of a code point up to U+10FFFF that is not a surrogate: lead
// bytes C0, C1 and F5 to FF, overlong forms, surrogates (ED A0 to ED BF) and code points above
// U+10FFFF are invalid, and so is a sequence cut short.

constexpr char32_t kReplacementCharacter = 0xFFFD;

// The length (1 to 4) of the valid UTF-8 sequence that begins at text[start], with its code
// point in `code`; 0 when the bytes there begin none. start must lie inside text. The one
// decoder of UTF-8: every reading of text goes through it.
VLUM_API size_t Utf8Sequence(std::string_view text, size_t start, char32_t& code);

// The character of a byte in code page 1252: 0x80 to 0x9F are its own letters and signs (the
// five it leaves undefined, 0x81, 0x8D, 0x8F, 0x90 and 0x9D, give U+FFFD), the others Latin-1.
VLUM_API char32_t Cp1252Character(unsigned char byte);

// Whether a character must not reach a reader as it is, since it could break a line, drive a
// terminal or turn the text around it: the control characters (C0, DEL, C1), the bidi marks,
// embeddings, overrides and isolates (U+200E, U+200F, U+061C, U+202A to U+202E, U+2066 to
// U+2069), the line and paragraph separators (U+2028, U+2029) and the non-characters (U+FDD0 to
// U+FDEF and the last two code points of each plane). Text shown to a reader prints each as "?"
// (ReaderCharacter); a picture leaves them out.
VLUM_API bool IsHiddenFromReader(char32_t code);

// What a reader is shown of the character that begins at text[start], with its length in bytes:
// the character itself, `tab` for a TAB, "?" for every other character hidden from a reader and
// for a byte that begins no valid UTF-8 sequence (length 1). start must lie inside text.
VLUM_API char32_t ReaderCharacter(std::string_view text, size_t start, size_t& length, char32_t tab = U' ');

// The text with each character as ReaderCharacter shows it, as stored otherwise (not composed):
// how messages show their text.
VLUM_API std::string ReaderText(std::string_view text, char32_t tab = U' ');

// Appends the UTF-8 encoding of a code point.
VLUM_API void AppendUtf8(std::string& out, char32_t code);

// Stored text as UTF-8: every valid UTF-8 sequence as it is, every other byte read as a
// character of code page 1252 ("Jos\xE9" gives "José").
VLUM_API std::string Utf8FromStored(std::string_view bytes);

// The text with each byte that begins no valid UTF-8 sequence replaced by U+FFFD.
VLUM_API std::string Utf8Replacing(std::string_view bytes);
