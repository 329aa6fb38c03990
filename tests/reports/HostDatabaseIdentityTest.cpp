// The database a run compares its outputs with is the file it reads: --db is looked up once, the
// file SQLite opens is checked to be that one, and what is no regular file is refused before the
// open. The races are set up to happen on every run by a preloaded library that exchanges two
// names at the moment a switching link or directory would (shims/ExchangeNames.cpp).

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "RunVlum.h"
#include "host/PluginDirectory.h"
#include "tests/support/TestDatabase.h"

namespace fs = std::filesystem;

namespace {

const std::string kMark = "Empresa Marcada";

// In the child: the names first and second exchanged at the moment ("realpath" or "open").
std::function<void()> exchanging(const std::string& first, const std::string& second, const std::string& moment) {
    return [=] { ExchangeInVlum(first, second, moment); };
}

std::vector<std::string> printing(const std::string& database, const std::string& out) {
    return {"print", "vLumORAtaSocio", "-p", "pDataInicial=01/01/2025", "-p", "pDataFinal=31/12/2025",
            "--db", database, "--out", out};
}

// Two copies of the fixture: a.db and b.db, whose first company's name is kMark.
class HostDatabaseIdentity : public ::testing::Test {
protected:
    void SetUp() override {
        fs::copy_file(fixture.Path(), directory / "a.db");
        fs::copy_file(fixture.Path(), directory / "b.db");
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((directory / "b.db").c_str(), &db), SQLITE_OK);
        const std::string mark = "UPDATE EMPRESA SET NOMEEMPRESA = '" + kMark + "' WHERE CODIGOEMPRESA = 1";
        EXPECT_EQ(sqlite3_exec(db, mark.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }

    TestDatabase fixture{"atasocio.sql"};
    TemporaryDirectory directory;
};

// L and L.alt, links to a.db and b.db, exchanged after every look-up of L: a run that looked L up
// more than once would compare its outputs with one file and read the other. Whichever L leads
// to first, the run reads that file and compares --out b.db with it.
TEST_F(HostDatabaseIdentity, TheNameIsLookedUpOnceWhateverTheLinkLeadsToLater) {
    const std::string link = directory / "L", other = directory / "L.alt", b = directory / "b.db";
    const std::string marked = ReadFile(b);
    for (const bool firstToB : {true, false}) {
        fs::remove(link);
        fs::remove(other);
        fs::create_symlink(firstToB ? b : directory / "a.db", link);
        fs::create_symlink(firstToB ? directory / "a.db" : b, other);
        std::ofstream(b, std::ios::binary | std::ios::trunc) << marked;
        const Outcome outcome = RunPrepared(printing(link, b), exchanging(link, other, "realpath"));
        if (firstToB) {
            EXPECT_EQ(outcome.status, 1);
            EXPECT_EQ(outcome.err, "--out " + b + " é o próprio banco de dados: nada será gravado nele.\n");
            EXPECT_EQ(ReadFile(b), marked);
        } else {
            EXPECT_EQ(outcome.status, 0) << outcome.err;
            EXPECT_NE(ReadFile(b).find("Alfa Comércio Ltda"), std::string::npos);
            EXPECT_EQ(ReadFile(b).find(kMark), std::string::npos);
        }
    }
}

// d1 and d2 exchanged while SQLite opens d1/x.db, and back: SQLite opens d2's x.db, which --out
// names. The run ends naming the database before it reads anything, and writes nothing. A FIFO
// switched in for d1/x.db at the open does not hold the run waiting for a writer.
TEST_F(HostDatabaseIdentity, AFileSwitchedInAtTheOpenIsRefused) {
    const std::string d1 = directory / "d1", d2 = directory / "d2", fifo = directory / "banco.fifo";
    fs::create_directory(d1);
    fs::create_directory(d2);
    fs::rename(directory / "a.db", d1 + "/x.db");
    fs::rename(directory / "b.db", d2 + "/x.db");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string marked = ReadFile(d2 + "/x.db");
    const std::string refusal = "Não foi possível abrir o banco de dados '" + d1 + "/x.db': ";
    const Outcome directories = RunPrepared(printing(d1 + "/x.db", d2 + "/x.db"), exchanging(d1, d2, "open"));
    EXPECT_EQ(directories.status, 1);
    EXPECT_EQ(directories.err, refusal + "o arquivo foi trocado por outro durante a abertura.\n");
    EXPECT_EQ(ReadFile(d2 + "/x.db"), marked);
    EXPECT_EQ(std::distance(fs::directory_iterator(d2), fs::directory_iterator()), 1);
    const Outcome aFifo = RunPrepared(printing(d1 + "/x.db", d2 + "/r.txt"), exchanging(d1 + "/x.db", fifo, "open"));
    EXPECT_EQ(aFifo.status, 1);
    // SQLite reads the file's header as it opens it, and a FIFO gives none: the reason may be
    // that read's as well as the check's after it.
    EXPECT_EQ(aFifo.err.rfind(refusal, 0), 0u) << aFifo.err;
    EXPECT_FALSE(fs::exists(d2 + "/r.txt"));
}

// A link switched in while SQLite opens the database, for the file or for a directory of its
// path: SQLite refuses the link itself, and the run names the swap as for any other file.
TEST_F(HostDatabaseIdentity, ALinkSwitchedInAtTheOpenIsRefusedAsASwap) {
    const std::string d = directory / "d", outro = directory / "outro";
    fs::create_directory(d);
    fs::create_directory(outro);
    fs::rename(directory / "a.db", d + "/x.db");
    fs::rename(directory / "b.db", outro + "/x.db");
    fs::create_symlink(outro + "/x.db", directory / "arquivo.link");
    fs::create_symlink(outro, directory / "diretorio.link");
    for (const auto& [switched, link] : {std::pair{d + "/x.db", directory / "arquivo.link"},
                                         std::pair{d, directory / "diretorio.link"}}) {
        const Outcome outcome = RunPrepared(printing(d + "/x.db", directory / "r.txt"), exchanging(switched, link, "open"));
        EXPECT_EQ(outcome.status, 1) << switched;
        EXPECT_EQ(outcome.err, "Não foi possível abrir o banco de dados '" + d +
                                   "/x.db': o arquivo foi trocado por outro durante a abertura.\n");
        EXPECT_FALSE(fs::exists(directory / "r.txt"));
    }
}

// A FIFO, a socket, a device or a directory is no database: refused before the open, which
// would wait for a FIFO's writer for ever.
TEST_F(HostDatabaseIdentity, WhatIsNoRegularFileIsRefusedBeforeTheOpen) {
    const std::string fifo = directory / "banco.fifo", socketPath = directory / "banco.sock";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const std::string noFile = "não é um arquivo comum";
    for (const auto& [database, reason] : {std::pair{fifo, noFile}, std::pair{socketPath, noFile},
                                           std::pair{std::string("/dev/null"), noFile},
                                           std::pair{directory.Path(), std::string("é um diretório")}}) {
        const Outcome outcome = RunPrepared(printing(database, directory / "r.txt"));
        EXPECT_EQ(outcome.status, 1) << database;
        EXPECT_EQ(outcome.err, "Não foi possível abrir o banco de dados '" + database + "': " + reason + ".\n");
        EXPECT_FALSE(fs::exists(directory / "r.txt")) << database;
    }
    close(listener);
}

// A trace on /dev/stderr is standard error: with `>log 2>&1` the trace, the report and its
// messages share one offset, and log holds each whole, as a run writing them apart does.
TEST_F(HostDatabaseIdentity, ATraceOnStandardErrorSharesItsFileWithTheReport) {
    const std::string program = ProgramDirectory() + "/vlum print vLumORAtaSocio -p pDataInicial=01/01/2025 "
                                                     "-p pDataFinal=31/12/2025 --db " + fixture.Path();
    const std::string trace = directory / "trace.sql", report = directory / "report.txt", messages = directory / "messages";
    const std::string log = directory / "log";
    ASSERT_EQ(std::system(("VLUM_SQL_TRACE=" + trace + " " + program + " > " + report + " 2> " + messages).c_str()), 0);
    ASSERT_EQ(std::system(("VLUM_SQL_TRACE=/dev/stderr " + program + " > " + log + " 2>&1").c_str()), 0);
    EXPECT_EQ(ReadFile(log), ReadFile(trace) + ReadFile(report) + ReadFile(messages));
}

}  // namespace
