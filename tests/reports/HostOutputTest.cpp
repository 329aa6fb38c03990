// Where `vlum print --out` writes: never over the database or a non-regular file, through a
// temporary file that a link planted beforehand cannot redirect, and nothing left on failure.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "RunVlum.h"
#include "tests/support/TestDatabase.h"

namespace fs = std::filesystem;

class HostOutput : public ::testing::Test {
protected:
    TestDatabase database{"custos.sql"};
    TemporaryDirectory directory;
    Outcome print(const std::string& out) {
        return vlum("print vLumORDepartamentoCustoEscritFixo --db " + database.Path() + " -p pData=01/03/2025 --out " + out);
    }
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(directory.Path())) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(HostOutput, TheDatabaseItselfIsRefusedHoweverItIsSpelled) {
    const std::string before = ReadFile(database.Path());
    fs::create_symlink(database.Path(), directory / "banco.db");
    const fs::path db(database.Path());
    for (const std::string& spelling : {database.Path(), (db.parent_path() / "." / db.filename()).string(), directory / "banco.db"}) {
        Outcome outcome = print(spelling);
        EXPECT_EQ(outcome.status, 1) << spelling;
        EXPECT_NE(outcome.err.find("é o próprio banco de dados"), std::string::npos) << outcome.err;
    }
    EXPECT_EQ(ReadFile(database.Path()), before);
    EXPECT_EQ(entries(), std::vector<std::string>{"banco.db"});
}

TEST_F(HostOutput, WhatIsNoRegularFileIsRefusedAndLeftAsItIs) {
    fs::create_directory(directory / "pasta");
    fs::create_symlink(directory / "nada", directory / "quebrado");
    for (const std::string& target : {std::string("/dev/null"), directory / "pasta", directory / "quebrado"}) {
        Outcome outcome = print(target);
        EXPECT_EQ(outcome.status, 1) << target;
        EXPECT_NE(outcome.err.find("não é um arquivo comum"), std::string::npos) << outcome.err;
    }
    struct stat device {};
    ASSERT_EQ(stat("/dev/null", &device), 0);
    EXPECT_TRUE(S_ISCHR(device.st_mode));
    EXPECT_TRUE(fs::is_empty(directory / "pasta"));
    EXPECT_EQ(entries(), (std::vector<std::string>{"pasta", "quebrado"}));
}

TEST_F(HostOutput, ALinkIsWrittenThroughToItsRegularTarget) {
    std::ofstream(directory / "alvo.txt") << "antigo";
    fs::create_symlink(directory / "alvo.txt", directory / "link.txt");
    Outcome outcome = print(directory / "link.txt");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_TRUE(fs::is_symlink(directory / "link.txt"));
    EXPECT_NE(ReadFile(directory / "alvo.txt").find("Departamento por Custos Fixos Escritório - 03/2025"), std::string::npos);
    EXPECT_EQ(entries(), (std::vector<std::string>{"alvo.txt", "link.txt"}));
}

TEST_F(HostOutput, ALinkPlantedAtTheOldTemporaryNameIsLeftAlone) {
    std::ofstream(directory / "vitima.txt") << "intocado";
    fs::create_symlink(directory / "vitima.txt", directory / "relatorio.txt.tmp");
    Outcome outcome = print(directory / "relatorio.txt");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(ReadFile(directory / "vitima.txt"), "intocado");
    EXPECT_TRUE(fs::is_symlink(directory / "relatorio.txt.tmp"));
    EXPECT_NE(ReadFile(directory / "relatorio.txt").find("Departamento por Custos Fixos Escritório"), std::string::npos);
    EXPECT_EQ(entries(), (std::vector<std::string>{"relatorio.txt", "relatorio.txt.tmp", "vitima.txt"}));
}

TEST_F(HostOutput, AFailingReportLeavesTheTargetUntouchedAndNoTemporaryFile) {
    std::ofstream(directory / "relatorio.txt") << "anterior";
    Outcome outcome = vlum("print vLumORDepartamentoCustoEscritFixo --db " + database.Path() +
                           " -p pData=99/99/2025 --out " + (directory / "relatorio.txt"));
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(ReadFile(directory / "relatorio.txt"), "anterior");
    EXPECT_EQ(entries(), std::vector<std::string>{"relatorio.txt"});
}

TEST_F(HostOutput, ADashIsStandardOutput) {
    Outcome outcome = vlum("print vLumORDepartamentoCustoEscritFixo --db " + database.Path() +
                           " -p pData=01/03/2025 --out -");
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_NE(outcome.out.find("Departamento por Custos Fixos Escritório - 03/2025"), std::string::npos);
    EXPECT_FALSE(fs::exists("-"));
}
