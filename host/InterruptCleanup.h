#pragma once

#include <signal.h>

#include <string>

// The files of our own that must not outlive the program when SIGINT or SIGTERM interrupts it:
// the handler removes every file registered, then the signal takes its default action.

// Installs the handler for SIGINT and SIGTERM (a signal the program was started ignoring stays
// ignored).
void RemoveRegisteredFilesOnInterrupt();

// Registers a file to remove on interrupt, or takes one off. The caller holds interrupts
// (HeldInterrupts) around the creation, removal or rename of the file and its registration, so
// that no interrupt falls between the two.
void RegisterForRemoval(const std::string& path);
void UnregisterForRemoval(const std::string& path);

// SIGINT and SIGTERM wait while the object lives; one that arrived meanwhile is handled after.
class HeldInterrupts {
public:
    HeldInterrupts();
    ~HeldInterrupts();
    HeldInterrupts(const HeldInterrupts&) = delete;
    HeldInterrupts& operator=(const HeldInterrupts&) = delete;

private:
    sigset_t previous_;
};
