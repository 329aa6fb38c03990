#include "host/InterruptCleanup.h"

#include <sys/stat.h>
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

// A name to remove and the file it is to hold then.
struct Registered {
    std::string Path;
    dev_t Device;
    ino_t Inode;
};

// Changed only while interrupts are held, so the handler always finds it whole.
std::vector<Registered> registered;

const sigset_t& interrupts() {
    static const sigset_t set = [] {
        sigset_t all;
        sigemptyset(&all);
        for (int signal : interruptSignals()) sigaddset(&all, signal);
        return all;
    }();
    return set;
}

// Async-signal-safe: reads the list, looks at each name (lstat) and unlinks it while it holds its
// file. The handler was reset to the default action on entry, so the signal raised again ends the
// program as it would have without us.
void removeAndRaise(int signal) {
    for (const Registered& name : registered) {
        struct stat now {};
        if (lstat(name.Path.c_str(), &now) == 0 && now.st_dev == name.Device && now.st_ino == name.Inode)
            unlink(name.Path.c_str());
    }
    raise(signal);
}

std::vector<Registered>::iterator registration(const std::string& path) {
    return std::find_if(registered.begin(), registered.end(), [&](const Registered& name) { return name.Path == path; });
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

void RegisterForRemoval(const std::string& path, dev_t device, ino_t inode) {
    const HeldInterrupts held;
    if (const auto found = registration(path); found != registered.end()) *found = {path, device, inode};
    else registered.push_back({path, device, inode});
}

void UnregisterForRemoval(const std::string& path) {
    const HeldInterrupts held;
    if (const auto found = registration(path); found != registered.end()) registered.erase(found);
}

HeldInterrupts::HeldInterrupts() {
    sigprocmask(SIG_BLOCK, &interrupts(), &previous_);
}

HeldInterrupts::~HeldInterrupts() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }
