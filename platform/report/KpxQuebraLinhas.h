#pragma once

// Lays a memo's text out in lines of at most `width` columns of the text output, each line
// measured as it shows there (ShownCharacters: composed, a wide character in two columns, a mark
// with its letter): the text's own line breaks (CR LF, LF or CR) are kept, a line too long breaks
// at its last blank within the width, and a word longer than the width is cut between
// characters, never inside one. A character wider than the width makes a line of its own. An
// empty text is one empty line. The time taken grows with the text's length alone.

#include <string>
#include <vector>

#include "platform/util/Api.h"

VLUM_API std::vector<std::string> QuebrarLinhas(const std::string& text, int width);
