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

// The regular file that writing through a path or an open descriptor reaches, to tell whether
// two outputs are one file: an existing one by its device and inode (links followed, so a link
// and a hard link are the file itself), one that does not exist yet by its place.
struct RealFile {
    dev_t Device = 0;
    ino_t Inode = 0;                  // 0 for a file not created yet
    std::optional<FilePlace> Place;  // where a file not created yet lands

    bool operator==(const RealFile&) const = default;
};

// Empty for what is no regular file (a terminal, /dev/null, a FIFO, a directory) and for a path
// that leads to no place where a file could be created.
VLUM_API std::optional<RealFile> RealFileOf(const std::string& path);
VLUM_API std::optional<RealFile> RealFileOfDescriptor(int descriptor);
