#include "host/InterruptCleanup.h"

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <iterator>
#include <vector>

namespace {

constexpr int kNamedInterrupts[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM,   SIGPIPE, SIGALRM,   SIGUSR1, SIGUSR2,
                                     SIGXFSZ, SIGXCPU, SIGVTALRM, SIGPROF, SIGSTKFLT, SIGIO,   SIGPWR};

// The named signals and the real-time ones, whose range the C library sets at run time (it keeps
// the first for itself).
const std::vector<int>& interruptSignals() {
    static const std::vector<int> signals = [] {
        std::vector<int> all(std::begin(kNamedInterrupts), std::end(kNamedInterrupts));
        for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) all.push_back(signal);
        return all;
    }();
    return signals;
}

// Changed only while interrupts are held, so the handler always finds it whole.
std::vector<std::string> registered;

const sigset_t& interrupts() {
    static const sigset_t set = [] {
        sigset_t all;
        sigemptyset(&all);
        for (int signal : interruptSignals()) sigaddset(&all, signal);
        return all;
    }();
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
    for (int signal : interruptSignals()) {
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
    sigprocmask(SIG_BLOCK, &interrupts(), &previous_);
}

HeldInterrupts::~HeldInterrupts() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }
