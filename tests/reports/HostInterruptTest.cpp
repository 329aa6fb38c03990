// A run that a signal ends leaves no file of its own behind: on each signal that ends a program
// from outside or at a limit, the program removes its temporary files and then ends as the signal
// ends it, every target left as it was; a signal it was started ignoring stays ignored.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "RunVlum.h"
#include "host/PluginDirectory.h"
#include "tests/support/TestDatabase.h"

namespace fs = std::filesystem;

namespace {

constexpr int kEndingSignals[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM, SIGPIPE,   SIGALRM,
                                  SIGUSR1, SIGUSR2, SIGXFSZ, SIGXCPU, SIGVTALRM, SIGPROF};

// Starts vlum with its output thrown away and its errors into errors (or thrown away too);
// trace, when given, is its VLUM_SQL_TRACE; prepare runs in the child before vlum starts. A signal
// that dumps core dumps none.
pid_t start(const std::vector<std::string>& arguments, const std::string& trace = "",
            const std::function<void()>& prepare = [] {}, const std::string& errors = "/dev/null") {
    const std::string program = ProgramDirectory() + "/vlum";
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
        dup2(open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
        if (!trace.empty()) setenv("VLUM_SQL_TRACE", trace.c_str(), 1);
        const struct rlimit noCore {0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        prepare();
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    return child;
}

// Whether a file whose name starts with prefix shows in the directory within a minute.
bool appears(const std::string& directory, const std::string& prefix) {
    for (int tries = 0; tries < 60000; ++tries) {
        for (const auto& entry : fs::directory_iterator(directory))
            if (entry.path().filename().string().rfind(prefix, 0) == 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// Waits for the end; gives the signal that ended the program, or -1 when it exited.
int ending(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) ? WTERMSIG(status) : -1;
}

// Sends the signal (to a program stopped too) and waits for the end.
int interrupt(pid_t child, int signal) {
    kill(child, signal);
    kill(child, SIGCONT);
    return ending(child);
}

std::vector<std::string> entries(const std::string& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

// The print waits, its --out temporary created, on an SQL trace that is a FIFO nobody reads.
class HostInterrupt : public ::testing::Test {
protected:
    TestDatabase database{"custos.sql"};
    TemporaryDirectory directory;

    HostInterrupt() {
        std::ofstream(directory / "relatorio.txt") << "anterior";
        EXPECT_EQ(mkfifo((directory / "rastreio").c_str(), 0600), 0);
    }
    pid_t print(const std::function<void()>& prepare = [] {}) {
        return start({"print", "vLumORDepartamentoCustoEscritFixo", "--db", database.Path(), "-p", "pData=01/03/2025",
                      "--out", directory / "relatorio.txt"},
                     directory / "rastreio", prepare);
    }
    void expectAsItWas() {
        EXPECT_EQ(entries(directory.Path()), (std::vector<std::string>{"rastreio", "relatorio.txt"}));
        EXPECT_EQ(ReadFile(directory / "relatorio.txt"), "anterior");
    }
};

TEST_F(HostInterrupt, APrintLeavesNoTemporaryAndTheTargetAsItWas) {
    for (int signal : kEndingSignals) {
        SCOPED_TRACE(strsignal(signal));
        const pid_t child = print();
        const bool temporary = appears(directory.Path(), ".vlum.");
        EXPECT_EQ(interrupt(child, signal), signal);
        EXPECT_TRUE(temporary);
        expectAsItWas();
    }
}

// Started with SIGHUP ignored, as under nohup: SIGHUP leaves the run alone, SIGQUIT still ends it.
TEST_F(HostInterrupt, ASignalIgnoredAtTheStartStaysIgnored) {
    const pid_t child = print([] { signal(SIGHUP, SIG_IGN); });
    ASSERT_TRUE(appears(directory.Path(), ".vlum."));
    kill(child, SIGHUP);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(waitpid(child, nullptr, WNOHANG), 0);
    EXPECT_EQ(interrupt(child, SIGQUIT), SIGQUIT);
    expectAsItWas();
}

// demo-db stopped while SQLite writes its temporary file, then told to end.
TEST(HostInterruptDemoDb, LeavesNoFile) {
    for (int signal : {SIGHUP, SIGTERM}) {
        SCOPED_TRACE(strsignal(signal));
        TemporaryDirectory directory;
        const pid_t child = start({"demo-db", directory / "demo.db", "--scale", "100"});
        const bool temporary = appears(directory.Path(), ".vlum.");
        kill(child, SIGSTOP);
        EXPECT_EQ(interrupt(child, signal), signal);
        EXPECT_TRUE(temporary);
        EXPECT_EQ(entries(directory.Path()), std::vector<std::string>{});
    }
}

// A file size limit stops demo-db: SIGXFSZ ends it and takes its temporary file with it; with
// SIGXFSZ ignored the write fails, and the message names the file and the cause.
TEST(HostInterruptDemoDb, AtAFileSizeLimitLeavesNoFileAndSaysWhy) {
    const auto limited = [](bool ignored) {
        return [ignored] {
            const struct rlimit size {1 << 16, 1 << 16};
            setrlimit(RLIMIT_FSIZE, &size);
            if (ignored) signal(SIGXFSZ, SIG_IGN);
        };
    };
    TemporaryDirectory directory, errors;
    const std::string demo = directory / "demo.db", message = errors / "erro";
    EXPECT_EQ(ending(start({"demo-db", demo}, "", limited(false))), SIGXFSZ);
    EXPECT_EQ(entries(directory.Path()), std::vector<std::string>{});

    const pid_t child = start({"demo-db", demo}, "", limited(true), message);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    EXPECT_EQ(ReadFile(message), "Não foi possível gravar " + demo + ": " + std::strerror(EFBIG) + "\n");
    EXPECT_EQ(entries(directory.Path()), std::vector<std::string>{});
}

// On a full disk (a small tmpfs, mounted where the test may mount one, in a mount namespace of its
// own) demo-db fails naming the file and the cause, and leaves nothing.
TEST(HostInterruptDemoDb, OnAFullDiskSaysWhy) {
    TemporaryDirectory directory, errors;
    const std::string demo = directory / "demo.db", message = errors / "erro";
    const pid_t child = fork();
    if (child == 0) {
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", directory.Path().c_str(), "tmpfs", 0, "size=256k") != 0)
            _exit(77);
        int status = 0;
        waitpid(start({"demo-db", demo}, "", [] {}, message), &status, 0);
        _exit(WIFEXITED(status) && WEXITSTATUS(status) == 1 && fs::is_empty(directory.Path()) ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no file system can be mounted here";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadFile(message), "Não foi possível gravar " + demo + ": " + std::strerror(ENOSPC) + "\n");
}
