// Bytes that should be UTF-8: what stored text reads as (valid UTF-8 kept, other bytes in code
// page 1252) and what a writer shows (each other byte as U+FFFD).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/util/Utf8Text.h"

namespace {

// One input with its two expected readings; nome labels the case in any failure message.
struct CasoUtf8 {
    const char* nome;
    std::string bytes;
    std::string lido;        // Utf8FromStored
    std::string substituido;  // Utf8Replacing
};

// The UTF-8 bytes of U+FFFD, joined into the expected strings by placing literals side by side; in
// the last column each use stands for one rejected input byte, so three bytes left over from a cut
// sequence give three.
#define FFFD "\xEF\xBF\xBD"

// Both tests read this table: rows of valid UTF-8, ASCII included, are the same in all three
// columns, and the five bytes left undefined are replaced in both readings. The string with a NUL
// is built with an explicit length of 5, since the literal alone would end at the NUL.
const std::vector<CasoUtf8> kCasos = {
    {"empty", "", "", ""},
    {"ASCII and control characters", std::string("a\tb\0c", 5), std::string("a\tb\0c", 5), std::string("a\tb\0c", 5)},
    {"valid sequences of two, three and four bytes", "Jos\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80",
     "José € \xF0\x9F\x98\x80", "José € \xF0\x9F\x98\x80"},
    {"the ends of each length", "\xC2\x80 \xDF\xBF \xE0\xA0\x80 \xED\x9F\xBF \xEE\x80\x80 \xEF\xBF\xBF \xF0\x90\x80\x80 \xF4\x8F\xBF\xBF",
     "\xC2\x80 \xDF\xBF \xE0\xA0\x80 \xED\x9F\xBF \xEE\x80\x80 \xEF\xBF\xBF \xF0\x90\x80\x80 \xF4\x8F\xBF\xBF",
     "\xC2\x80 \xDF\xBF \xE0\xA0\x80 \xED\x9F\xBF \xEE\x80\x80 \xEF\xBF\xBF \xF0\x90\x80\x80 \xF4\x8F\xBF\xBF"},
    {"a Latin-1 letter", "Jos\xE9", "José", "Jos" FFFD},
    {"bytes FF and FE between letters", "bad\xFF\xFEutf", "badÿþutf", "bad" FFFD FFFD "utf"},
    {"a lead byte at the end", "trunc\xC3", "truncÃ", "trunc" FFFD},
    {"a lead byte before a blank", "trunc\xC3 - Matriz", "truncÃ - Matriz", "trunc" FFFD " - Matriz"},
    {"a sequence cut short", "\xE2\x82x \xF0\x9F\x98", "â‚x ðŸ˜", FFFD FFFD "x " FFFD FFFD FFFD},
    {"overlong forms", "over\xC0\x9Blong \xC1\xBF \xE0\x80\xAF \xF0\x8F\xBF\xBF", "overÀ›long Á¿ à€¯ ð" FFFD "¿¿",
     "over" FFFD FFFD "long " FFFD FFFD " " FFFD FFFD FFFD " " FFFD FFFD FFFD FFFD},
    {"surrogates", "\xED\xA0\x80\xED\xBF\xBF", "í\xC2\xA0€í¿¿", FFFD FFFD FFFD FFFD FFFD FFFD},
    {"above U+10FFFF", "\xF4\x90\x80\x80", "ô" FFFD "€€", FFFD FFFD FFFD FFFD},
    {"lead bytes F5 to FF", "\xF5\x80\x80\x80\xF8\xFF", "õ€€€øÿ", FFFD FFFD FFFD FFFD FFFD FFFD},
    {"continuation bytes alone", "\x80\x9B\xBF", "€›¿", FFFD FFFD FFFD},
    {"the letters and signs of 0x80 to 0x9F", "\x80\x82\x84\x85\x8A\x8C\x91\x92\x93\x94\x96\x97\x99\x9C\x9F",
     "€‚„…ŠŒ‘’“”–—™œŸ", FFFD FFFD FFFD FFFD FFFD FFFD FFFD FFFD FFFD FFFD FFFD FFFD FFFD FFFD FFFD},
    {"the five bytes code page 1252 leaves undefined", "\x81\x8D\x8F\x90\x9D", FFFD FFFD FFFD FFFD FFFD,
     FFFD FFFD FFFD FFFD FFFD},
};

}  // namespace

TEST(Utf8Text, StoredTextReadsValidUtf8AsItIsAndOtherBytesInCodePage1252) {
    // Each failure is labelled with the case's nome rather than its position.
    for (const CasoUtf8& caso : kCasos) EXPECT_EQ(Utf8FromStored(caso.bytes), caso.lido) << caso.nome;
}

// Checks the last column, where no byte is read in code page 1252.
TEST(Utf8Text, AWriterReplacesEachByteThatBeginsNoValidSequence) {
    for (const CasoUtf8& caso : kCasos) EXPECT_EQ(Utf8Replacing(caso.bytes), caso.substituido) << caso.nome;
}
