#include "RunVlum.h"

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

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

TemporaryDirectory::TemporaryDirectory() : path_(ScratchPath("dir")) { std::filesystem::create_directory(path_); }

TemporaryDirectory::~TemporaryDirectory() { std::filesystem::remove_all(path_); }
