// An interrupted run leaves no file of its own behind: on SIGINT or SIGTERM the program removes
// its temporary files and then ends as the signal ends it, every target left as it was.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "RunVlum.h"
#include "host/PluginDirectory.h"
#include "tests/support/TestDatabase.h"

namespace fs = std::filesystem;

namespace {

// Starts vlum with its output and errors thrown away; trace, when given, is its VLUM_SQL_TRACE.
pid_t start(const std::vector<std::string>& arguments, const std::string& trace = "") {
    const std::string program = ProgramDirectory() + "/vlum";
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        if (!trace.empty()) setenv("VLUM_SQL_TRACE", trace.c_str(), 1);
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

// Sends the signal and waits for the end; gives the signal that ended the program, or -1 when
// it exited.
int interrupt(pid_t child, int signal) {
    kill(child, signal);
    kill(child, SIGCONT);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) ? WTERMSIG(status) : -1;
}

std::vector<std::string> entries(const std::string& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

// The print waits, its --out temporary written into, on an SQL trace that is a FIFO nobody reads.
TEST(HostInterrupt, APrintLeavesNoTemporaryAndTheTargetAsItWas) {
    TestDatabase database{"custos.sql"};
    for (int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        TemporaryDirectory directory;
        std::ofstream(directory / "relatorio.txt") << "anterior";
        ASSERT_EQ(mkfifo((directory / "rastreio").c_str(), 0600), 0);
        const pid_t child = start({"print", "vLumORDepartamentoCustoEscritFixo", "--db", database.Path(), "-p",
                                   "pData=01/03/2025", "--out", directory / "relatorio.txt"},
                                  directory / "rastreio");
        const bool temporary = appears(directory.Path(), ".relatorio.txt.");
        EXPECT_EQ(interrupt(child, signal), signal);
        EXPECT_TRUE(temporary);
        EXPECT_EQ(entries(directory.Path()), (std::vector<std::string>{"rastreio", "relatorio.txt"}));
        EXPECT_EQ(ReadFile(directory / "relatorio.txt"), "anterior");
    }
}

// demo-db stopped while SQLite writes its temporary file, then told to end.
TEST(HostInterrupt, DemoDbLeavesNoFile) {
    TemporaryDirectory directory;
    const pid_t child = start({"demo-db", directory / "demo.db", "--scale", "100"});
    const bool temporary = appears(directory.Path(), ".demo.db.");
    kill(child, SIGSTOP);
    EXPECT_EQ(interrupt(child, SIGTERM), SIGTERM);
    EXPECT_TRUE(temporary);
    EXPECT_EQ(entries(directory.Path()), std::vector<std::string>{});
}
