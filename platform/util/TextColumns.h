#pragma once

#include "platform/util/Api.h"

// The columns a character takes where text is shown in lines of fixed width (the text output, a
// memo's lines), as utf8proc measures it: two for East Asian wide and full-width characters, none
// for combining marks and the other zero-width characters, one for the others. A character
// hidden from a reader (IsHiddenFromReader) takes one: it shows as "?", a TAB as a blank.
VLUM_API int CharacterColumns(char32_t code);
