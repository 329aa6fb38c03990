#pragma once

// Lays a memo's text out in lines of at most `width` columns (CharacterColumns: a wide character
// takes two, a combining mark none): the text's own line breaks (CR LF, LF or CR) are kept, a
// line too long breaks at its last blank within the width, and a word longer than the width is
// cut between characters, a mark staying with its letter. A character wider than the width makes
// a line of its own. An empty text is one empty line.

#include <string>
#include <vector>

#include "platform/util/Api.h"

VLUM_API std::vector<std::string> QuebrarLinhas(const std::string& text, int width);
