#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

// A directory outputs are written into, opened once, when its first temporary file is made:
// every later name in it (the temporary files, the renames and removals of a commit) is taken
// relative to that descriptor, so that the directory's path is not looked up again. One
// descriptor serves every file of the run in the directory (however many pictures there are).
class OutputDirectory {
public:
    // The directory path names ("." for an empty path), opened now or shared with whoever holds
    // it open under that path. Exception "Não foi possível gravar WHAT: o diretório não existe"
    // (or the system's other reason).
    static std::shared_ptr<OutputDirectory> Of(const std::string& path, const std::string& what);
    ~OutputDirectory();
    OutputDirectory(const OutputDirectory&) = delete;
    OutputDirectory& operator=(const OutputDirectory&) = delete;

    int Descriptor() const { return descriptor_; }
    // The path of a name in the directory, as messages show it.
    std::string PathOf(const std::string& name) const { return path_ + "/" + name; }
    const std::string& Path() const { return path_; }
    dev_t Device() const { return device_; }
    ino_t Inode() const { return inode_; }
    // Flushes the directory to disk, so that its names outlast a power cut: Exception "Não foi
    // possível gravar WHAT: REASON".
    void Sync(const std::string& what) const;

private:
    OutputDirectory(std::string path, int descriptor, dev_t device, ino_t inode);

    std::string path_;
    int descriptor_;
    dev_t device_;
    ino_t inode_;
};

// The directory a file's name is in ("." for a bare name), and the name in it.
std::string DirectoryOf(const std::string& file);
std::string NameOf(const std::string& file);
