#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/util/Api.h"

// Text as a reader sees it where it is shown in lines of fixed width (the text output, a memo's
// lines, the chart's text labels), character by character. A character is what a reader takes
// for one: a grapheme cluster as utf8proc finds it (a letter with its marks, a Hangul syllable of
// its jamo, an emoji with its joiners and modifiers), in the text with each character as
// ReaderCharacter shows it (a TAB as a blank, every other character hidden from a reader and
// each byte that begins no valid UTF-8 sequence as "?").
//
// A character holds its first code point and at most kMaxJoined after it (kMaxJoined in all
// when it begins with a code point that would join the one before it: a mark, U+034F, U+200D...),
// each counted as the code points of its canonical decomposition (U+0344 as two, "ä" as two),
// as Unicode's Stream-Safe Text Format bounds a chain of marks: each code point beyond them that
// would still join it is a character of its own shown as "?", so that composed it shows no more
// than kMaxJoined after its first, no chain can hide in a few columns nor cost more than its
// length to compose.
//
// A character is shown composed (NFC) and takes the columns utf8proc gives its code points: two
// for an East Asian wide or full-width character, none for a mark or another zero-width
// character, one for the others. An emoji sequence takes two: a character that begins with an
// Extended_Pictographic code point and holds a joiner (U+200D), the emoji selector U+FE0F or a
// skin-tone modifier, and a pair of regional indicators (a flag). A character of no columns goes
// with the character before it; at the start of a text it is shown on a blank of its own.
class VLUM_API ShownCharacters {
public:
    static constexpr std::size_t kMaxJoined = 30;

    explicit ShownCharacters(std::string_view text) : text_(text) {}

    // Moves to the next character; false at the end of the text.
    bool Next();
    // Its text as shown (UTF-8) and the columns it takes.
    std::string_view Text();
    int Columns();
    // Where it begins and ends in the text given, in bytes.
    std::size_t Start() const { return start_; }
    std::size_t End() const { return end_; }

private:
    void Compose();

    std::string_view text_;
    std::size_t start_ = 0;
    std::size_t end_ = 0;
    std::vector<char32_t> codes_;         // the character's code points as shown
    char32_t last_ = 0;                   // the last code point read, and the break state after it
    int breakState_ = 0;
    bool full_ = false;                   // the character holds as many code points as it may
    bool composed_ = false;               // shown_ and columns_ hold the current character
    std::string shown_;
    int columns_ = 0;
    std::vector<int> buffer_;             // room to compose in
};

// The columns a text takes as ShownCharacters shows it.
VLUM_API std::size_t TextColumns(std::string_view text);

// The text's first `count` characters as a reader sees them (ShownCharacters), as they are
// stored: a cut there never leaves a letter without its marks.
VLUM_API std::string_view LeadingCharacters(std::string_view text, std::size_t count);
