/*
 * Starts the vlum binary from the program directory in one of two ways. The first is through the
 * shell with popen, with its standard error sent to a scratch file. The second is through fork and
 * execv, where the child sets up redirections, the environment and a caller's prepare step before
 * exec. RunPrepared adds a polling wait with a kill on timeout. The preload helpers only set
 * environment variables, so they belong inside prepare. Appears polls a directory for a name, and
 * TemporaryDirectory owns a scratch directory for its lifetime.
 */
#include "RunVlum.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "tests/support/TestDatabase.h"
#include "host/PluginDirectory.h"
#include "tests/support/ScratchPath.h"

Outcome vlum(const std::string& arguments) {
    const std::string errFile = ScratchPath("vlum.err");
    const std::string command = ProgramDirectory() + "/vlum " + arguments + " 2>" + errFile;
    Outcome outcome{};
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    size_t read;
    while ((read = fread(buffer, 1, sizeof buffer, pipe)) > 0) outcome.out.append(buffer, read);
    int status = pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.err = ReadFile(errFile);
    std::filesystem::remove(errFile);
    return outcome;
}

pid_t StartVlum(const std::vector<std::string>& arguments, const std::string& trace,
                const std::function<void()>& prepare, const std::string& errors) {
    const std::string program = ProgramDirectory() + "/vlum";
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // Output is discarded and the errors file is truncated, so it holds only this run's text.
        dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
        dup2(open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
        if (!trace.empty()) setenv("VLUM_SQL_TRACE", trace.c_str(), 1);
        // A zero core limit keeps a crashing child from dumping core.
        const struct rlimit noCore {0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        // prepare runs after the redirections and environment are set, so whatever it sets up,
        // such as a filter or LD_PRELOAD, carries into vlum through exec.
        prepare();
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    return child;
}

Outcome RunPrepared(const std::vector<std::string>& arguments, const std::function<void()>& prepare, int seconds) {
    TemporaryDirectory errors;
    const pid_t child = StartVlum(arguments, "", prepare, errors / "erros");
    int status = 0;
    // waited counts 1 ms polls, so seconds=60 kills the child after 60000 polls, which is at least
    // a minute; the blocking waitpid afterwards reaps it.
    for (int waited = 0; waitpid(child, &status, WNOHANG) == 0; ++waited) {
        if (waited == seconds * 1000) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return {-1, "", "vlum did not end"};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, "", ReadFile(errors / "erros")};
}

void PreloadIntoVlum(const std::string& library) {
    setenv("LD_PRELOAD", library.c_str(), 1);
    const char* asan = std::getenv("ASAN_OPTIONS");
    // An existing setting is kept and the new one is appended after ':', so "detect_leaks=0"
    // becomes "detect_leaks=0:verify_asan_link_order=0".
    setenv("ASAN_OPTIONS", ((asan ? std::string(asan) + ":" : "") + "verify_asan_link_order=0").c_str(), 1);
}

void ExchangeInVlum(const std::string& first, const std::string& second, const std::string& moment) {
    PreloadIntoVlum(ProgramDirectory() + "/testshims/libvlumtest_exchange.so");
    setenv("VLUM_TEST_EXCHANGE", (first + ":" + second).c_str(), 1);
    setenv("VLUM_TEST_EXCHANGE_AT", moment.c_str(), 1);
}

bool Appears(const std::string& directory, const std::string& prefix) {
    // This allows 60000 listings 1 ms apart; rfind(prefix, 0) == 0 is a test that the name starts
    // with prefix.
    for (int tries = 0; tries < 60000; ++tries) {
        for (const auto& entry : std::filesystem::directory_iterator(directory))
            if (entry.path().filename().string().rfind(prefix, 0) == 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// The directory is created once here and removed with all of its contents in the destructor.
TemporaryDirectory::TemporaryDirectory() : path_(ScratchPath("dir")) { std::filesystem::create_directory(path_); }

TemporaryDirectory::~TemporaryDirectory() { std::filesystem::remove_all(path_); }
