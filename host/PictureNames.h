#pragma once

// The names of the pictures `vlum print --charts DIR` writes: DEFINITION-N.svg, N counting the
// charts in print order from 1, written without leading zeros.

#include <cstddef>
#include <string>

std::string PictureName(const std::string& definition, std::size_t number);

// Whether a file name is that of a picture of the definition numbered above count (with count
// 0, any picture of the definition).
bool IsPictureAbove(const std::string& name, const std::string& definition, std::size_t count);
