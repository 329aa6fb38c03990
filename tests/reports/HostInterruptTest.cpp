// A run that a signal ends leaves no file of its own behind: on every signal that can be caught and
// ends a program by default (the real-time ones too), but for those of a fault, the program
// removes its temporary files and then ends as the signal ends it, every target left as it was;
// a signal it was started ignoring stays ignored.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "RunVlum.h"
#include "tests/support/TestDatabase.h"

namespace fs = std::filesystem;

namespace {

// Every signal that can be caught and ends a program by default, but for those of a fault.
std::vector<int> endingSignals() {
    std::vector<int> signals{SIGHUP,  SIGINT,  SIGQUIT,   SIGTERM, SIGPIPE,   SIGALRM, SIGUSR1, SIGUSR2,
                             SIGXFSZ, SIGXCPU, SIGVTALRM, SIGPROF, SIGSTKFLT, SIGIO,   SIGPWR};
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) signals.push_back(signal);
    return signals;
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
        return StartVlum({"print", "vLumORDepartamentoCustoEscritFixo", "--db", database.Path(), "-p",
                          "pData=01/03/2025", "--out", directory / "relatorio.txt"},
                         directory / "rastreio", prepare);
    }
    void expectAsItWas() {
        EXPECT_EQ(entries(directory.Path()), (std::vector<std::string>{"rastreio", "relatorio.txt"}));
        EXPECT_EQ(ReadFile(directory / "relatorio.txt"), "anterior");
    }
};

TEST_F(HostInterrupt, APrintLeavesNoTemporaryAndTheTargetAsItWas) {
    for (int signal : endingSignals()) {
        SCOPED_TRACE(strsignal(signal));
        const pid_t child = print();
        const bool temporary = Appears(directory.Path(), ".vlum.");
        EXPECT_EQ(interrupt(child, signal), signal);
        EXPECT_TRUE(temporary);
        expectAsItWas();
    }
}

// Started with a signal ignored (SIGHUP as under nohup, a real-time one): that signal leaves the
// run alone, SIGQUIT still ends it.
TEST_F(HostInterrupt, ASignalIgnoredAtTheStartStaysIgnored) {
    for (int ignored : {SIGHUP, SIGPWR, SIGRTMAX}) {
        SCOPED_TRACE(strsignal(ignored));
        const pid_t child = print([ignored] { signal(ignored, SIG_IGN); });
        ASSERT_TRUE(Appears(directory.Path(), ".vlum."));
        kill(child, ignored);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_EQ(waitpid(child, nullptr, WNOHANG), 0);
        EXPECT_EQ(interrupt(child, SIGQUIT), SIGQUIT);
        expectAsItWas();
    }
}

// Another program put its own file under the run's temporary name (it exchanged the two names)
// before the signal came: the name is left holding that file.
TEST_F(HostInterrupt, ATemporaryNameThatHoldsAnotherFileIsLeft) {
    std::ofstream(directory / "outro") << "outro";
    const pid_t child = print();
    ASSERT_TRUE(Appears(directory.Path(), ".vlum."));
    const std::string temporary = entries(directory.Path()).front();
    ASSERT_EQ(renameat2(AT_FDCWD, (directory / "outro").c_str(), AT_FDCWD, (directory / temporary).c_str(), RENAME_EXCHANGE), 0);
    EXPECT_EQ(interrupt(child, SIGINT), SIGINT);
    EXPECT_EQ(entries(directory.Path()), (std::vector<std::string>{temporary, "outro", "rastreio", "relatorio.txt"}));
    EXPECT_EQ(ReadFile(directory / temporary), "outro");
    EXPECT_EQ(ReadFile(directory / "relatorio.txt"), "anterior");
}

// demo-db stopped while SQLite writes its temporary file, then told to end.
TEST(HostInterruptDemoDb, LeavesNoFile) {
    for (int signal : {SIGHUP, SIGTERM}) {
        SCOPED_TRACE(strsignal(signal));
        TemporaryDirectory directory;
        const pid_t child = StartVlum({"demo-db", directory / "demo.db", "--scale", "100"});
        const bool temporary = Appears(directory.Path(), ".vlum.");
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
    EXPECT_EQ(ending(StartVlum({"demo-db", demo}, "", limited(false))), SIGXFSZ);
    EXPECT_EQ(entries(directory.Path()), std::vector<std::string>{});

    const pid_t child = StartVlum({"demo-db", demo}, "", limited(true), message);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    EXPECT_EQ(ReadFile(message), "Não foi possível gravar " + demo + ": o arquivo ficou grande demais\n");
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
        waitpid(StartVlum({"demo-db", demo}, "", [] {}, message), &status, 0);
        _exit(WIFEXITED(status) && WEXITSTATUS(status) == 1 && fs::is_empty(directory.Path()) ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no file system can be mounted here";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadFile(message), "Não foi possível gravar " + demo + ": não há espaço livre no disco\n");
}
