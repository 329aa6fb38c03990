#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

#include "platform/util/Api.h"

// Where opening a path for writing lands: the directory (its device and inode, however it is
// spelled or reached) and the name in it. Symbolic links of the last component are followed
// as open follows them, also to a name that does not exist yet, so two spellings of one file,
// existing or about to be created, give equal places.
struct FilePlace {
    dev_t Device = 0;
    ino_t Directory = 0;
    std::string Name;

    bool operator==(const FilePlace&) const = default;
};

// Empty when the directory the path lands in does not exist (nothing can be created there).
VLUM_API std::optional<FilePlace> PlaceOf(const std::string& path);

// True when both places are known and equal.
VLUM_API bool SamePlace(const std::optional<FilePlace>& a, const std::optional<FilePlace>& b);
