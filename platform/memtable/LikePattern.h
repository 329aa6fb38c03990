#pragma once

#include <string_view>

// Whether UTF-8 text matches a LIKE pattern: "%" stands for any run of characters, "_" for
// exactly one character; everything else must match exactly, case included.
bool LikeMatches(std::string_view text, std::string_view pattern);
