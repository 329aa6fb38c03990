#include "host/InterruptCleanup.h"

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <vector>

namespace {

constexpr int kInterrupts[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM, SIGPIPE,   SIGALRM,
                                SIGUSR1, SIGUSR2, SIGXFSZ, SIGXCPU, SIGVTALRM, SIGPROF};

// Changed only while interrupts are held, so the handler always finds it whole.
std::vector<std::string> registered;

sigset_t interrupts() {
    sigset_t set;
    sigemptyset(&set);
    for (int signal : kInterrupts) sigaddset(&set, signal);
    return set;
}

// Async-signal-safe: reads the list and unlinks. The handler was reset to the default action on
// entry, so the signal raised again ends the program as it would have without us.
void removeAndRaise(int signal) {
    for (const std::string& path : registered) unlink(path.c_str());
    raise(signal);
}

}  // namespace

void RemoveRegisteredFilesOnInterrupt() {
    for (int signal : kInterrupts) {
        struct sigaction previous {};
        sigaction(signal, nullptr, &previous);
        if (previous.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = removeAndRaise;
        action.sa_mask = interrupts();
        action.sa_flags = SA_RESETHAND;
        sigaction(signal, &action, nullptr);
    }
}

void RegisterForRemoval(const std::string& path) {
    const HeldInterrupts held;
    registered.push_back(path);
}

void UnregisterForRemoval(const std::string& path) {
    const HeldInterrupts held;
    const auto found = std::find(registered.begin(), registered.end(), path);
    if (found != registered.end()) registered.erase(found);
}

HeldInterrupts::HeldInterrupts() {
    const sigset_t set = interrupts();
    sigprocmask(SIG_BLOCK, &set, &previous_);
}

HeldInterrupts::~HeldInterrupts() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }
