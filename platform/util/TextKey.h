#pragma once

// Hash and equality of names that ignore case the way AnsiUpperCase does (ASCII and the
// Latin-1 letters), computed on the name as it is: a look-up by name allocates nothing.

#include <cstddef>
#include <string>
#include <unordered_map>

#include "platform/util/Api.h"

struct VLUM_API TextKeyHash {
    size_t operator()(const std::string& name) const;
};

struct VLUM_API TextKeyEqual {
    bool operator()(const std::string& a, const std::string& b) const;
};

template <class T>
using TextKeyMap = std::unordered_map<std::string, T, TextKeyHash, TextKeyEqual>;
