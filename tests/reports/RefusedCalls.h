#pragma once

// A file system emulated in the child before vlum starts (a seccomp filter, inherited by every
// thread and by exec): the calls it does not do answer the error number it gives, 0 leaving a
// call alone. renameFlags: renameat2 asked to exchange two names or to keep an existing one
// (EINVAL on NFS, 9p and many FUSE file systems); link: a hard link (EPERM on exFAT and FAT);
// unlink: a removal (EACCES on a share that refuses it); flock: a lock of a file (ENOLCK on an
// NFS share without its lock service).
struct RefusedCalls {
    int renameFlags = 0;
    int link = 0;
    int unlink = 0;
    int flock = 0;
};

void RefuseCalls(const RefusedCalls& refused);
