#pragma once

#include <memory>
#include <vector>

#include "host/OutputDirectory.h"

// Exclusive locks (flock) on the directories a commit changes, so that two runs on one machine
// never interleave their commits in a directory: one lock a directory, told by device and inode
// (a second lock on another descriptor of the same directory would wait for the process's own),
// taken in the order of device and inode, so that two runs never wait for each other both.
// A lock that is not free at once is waited for, once said on standard error for each directory:
// "Aguardando outro programa que grava no diretório DIR (Ctrl-C encerra a espera).". It is
// waited for with interrupts not held: a signal still ends a waiting run. On NFS, CIFS and FUSE
// the lock is the client's own: runs on two machines sharing a directory are not excluded.
class DirectoryLocks {
public:
    // Exception "Não foi possível bloquear o diretório DIR: REASON" when a lock cannot be taken.
    explicit DirectoryLocks(const std::vector<std::shared_ptr<OutputDirectory>>& directories);
    ~DirectoryLocks();
    DirectoryLocks(const DirectoryLocks&) = delete;
    DirectoryLocks& operator=(const DirectoryLocks&) = delete;

private:
    void unlock();

    std::vector<std::shared_ptr<OutputDirectory>> locked_;
};
