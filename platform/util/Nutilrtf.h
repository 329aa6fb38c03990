#pragma once

#include <string>

#include "platform/util/Api.h"

namespace Nutilrtf {

// The plain text of an RTF document, in UTF-8. A text that does not begin with "{\rtf" (after
// any blanks and line breaks, which are dropped) comes back unchanged.
// - Read: groups; \par and \line as "\n", \tab as "\t"; the text's own bytes above 0x7F as
//   UTF-8 where they form valid UTF-8, otherwise, like \'hh, in the document's code page
//   (\ansicpg, 1252 when none is given; code pages other than 1252 are read as 1252), both by
//   the rules of Utf8Text.h (the five bytes 1252 leaves undefined give U+FFFD);
//   \uN (a negative N stands for N + 65536, surrogate pairs joined, a lone surrogate gives
//   U+FFFD) followed by the \ucN fallback characters, which are skipped; \~ (no-break space),
//   \- (optional hyphen, dropped), \_ (non-breaking hyphen, "-"), and \\, \{, \}.
// - Skipped: \* destinations, fonttbl, colortbl, stylesheet, info, pict, headers and footers,
//   and \binN data (never past the end of the input).
// - Unknown control words and the line breaks of the RTF source are ignored.
// Malformed input (unbalanced braces, a trailing backslash, \' without two hex digits, \u
// without a number, huge numbers, deep nesting) gives what could be read; the reading is
// linear in the length of the input and uses no recursion.
VLUM_API std::string RTFToTXT(const std::string& rtf);

}  // namespace Nutilrtf
