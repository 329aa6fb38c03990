#pragma once

#include <signal.h>
#include <sys/types.h>

#include <string>

// The files of our own that must not outlive the program when a signal ends it: the handler
// removes every name registered that still holds its file (another program may have put another
// file under it meanwhile, which stays), then the signal takes its default action. The signals are
// every one that can be caught and whose default action ends the program: SIGHUP, SIGINT,
// SIGQUIT, SIGTERM, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2, SIGXFSZ, SIGXCPU, SIGVTALRM, SIGPROF,
// SIGSTKFLT, SIGIO, SIGPWR and the real-time signals from SIGRTMIN to SIGRTMAX (as the C library
// gives them at run time). The signals of a fault (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT,
// SIGTRAP, SIGSYS) are left alone: a process that faulted cannot trust its own list.

// Installs the handler for those signals (a signal the program was started ignoring stays
// ignored).
void RemoveRegisteredFilesOnInterrupt();

// Registers a name to remove on interrupt while it holds the file of that device and inode (a
// name registered again takes the file given last), or takes one off. The caller holds
// interrupts (HeldInterrupts) around the creation, removal or rename of the file and its
// registration, so that no interrupt falls between the two.
void RegisterForRemoval(const std::string& path, dev_t device, ino_t inode);
void UnregisterForRemoval(const std::string& path);

// Those signals wait while the object lives; one that arrived meanwhile is handled after (a
// write that would have raised SIGPIPE or SIGXFSZ meanwhile fails with EPIPE or EFBIG).
class HeldInterrupts {
public:
    HeldInterrupts();
    ~HeldInterrupts();
    HeldInterrupts(const HeldInterrupts&) = delete;
    HeldInterrupts& operator=(const HeldInterrupts&) = delete;

private:
    sigset_t previous_;
};
