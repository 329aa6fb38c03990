// What a run may not write, refused before anything is written: the files SQLite keeps for the
// database (the database itself and its journal, WAL and shared-memory files, however they are
// spelled or linked) as --out, as a picture of --charts, as the SQL trace and as standard
// output; and two outputs of one run on one file.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "RunVlum.h"
#include "tests/support/TestDatabase.h"

namespace fs = std::filesystem;

namespace {

using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

// A connection writing the database, open while the object lives.
Connection writer(const std::string& path, const char* sql) {
    sqlite3* raw = nullptr;
    sqlite3_open(path.c_str(), &raw);
    Connection db(raw, &sqlite3_close);
    EXPECT_EQ(sqlite3_exec(db.get(), sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db.get());
    return db;
}

// The run's VLUM_SQL_TRACE while the object lives; none when empty.
class TraceVariable {
public:
    explicit TraceVariable(const std::string& trace) {
        if (!trace.empty()) setenv("VLUM_SQL_TRACE", trace.c_str(), 1);
    }
    ~TraceVariable() { unsetenv("VLUM_SQL_TRACE"); }
};

std::vector<std::string> entries(const std::string& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

const std::string kCharts = "print vLumOGLancamentoPorUsuario -p pDataIni=01/03/2025 -p pDataFim=31/03/2025 -p pQuebra=1";

struct RefusedRun {
    std::string arguments;  // after the database, as shell words
    std::string trace;
    std::string message;
};

// Runs it: status 1, its message alone on standard error, nothing on standard output.
void expectRefused(const RefusedRun& run) {
    const TraceVariable trace(run.trace);
    Outcome outcome = vlum(run.arguments);
    EXPECT_EQ(outcome.status, 1) << run.arguments;
    EXPECT_EQ(outcome.err, run.message) << run.arguments;
    EXPECT_EQ(outcome.out, "") << run.arguments;
}

}  // namespace

// --db lk/l.db is a link to real/base.db, a WAL database whose writer holds committed frames
// in real/base.db-wal: SQLite names the companion files after the real file, so those are the
// ones refused, as every output of the run; lk/l.db-journal is just a file.
TEST(HostRefusal, TheDatabasesOwnFilesAreNoOutputHoweverTheyAreNamed) {
    TestDatabase fixture{"lancamentos.sql"};
    TemporaryDirectory directory;
    const std::string real = directory / "real", links = directory / "lk", pictures = directory / "figuras";
    fs::create_directory(real);
    fs::create_directory(links);
    fs::create_directory(pictures);
    const std::string base = real + "/base.db", journal = base + "-journal", wal = base + "-wal", shm = base + "-shm";
    fs::copy_file(fixture.Path(), base);
    fs::create_symlink("../real/base.db", links + "/l.db");
    const Connection held = writer(base, "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;"
                                         "CREATE TABLE NOTA (X INTEGER); INSERT INTO NOTA VALUES (1);");
    fs::create_symlink(shm, directory / "atalho");
    fs::create_symlink(journal, pictures + "/vLumOGLancamentoPorUsuario-2.svg");
    const std::string before = ReadFile(base), committed = ReadFile(wal);
    const std::string db = " --db " + links + "/l.db ";
    const auto refusal = [](const std::string& what, const std::string& role) {
        return what + " é " + role + ": nada será gravado nele.\n";
    };
    const std::string asJournal = "o arquivo de journal do banco de dados", asWal = "o arquivo WAL do banco de dados",
                      asShm = "o arquivo de memória compartilhada do banco de dados",
                      asDatabase = "o próprio banco de dados";
    const std::string spelledWal = links + "/../real/./base.db-wal";
    const std::vector<RefusedRun> cases = {
        {kCharts + db + "--out " + journal, "", refusal("--out " + journal, asJournal)},
        {kCharts + db + "--out " + spelledWal, "", refusal("--out " + spelledWal, asWal)},
        {kCharts + db + "--out " + (directory / "atalho"), "", refusal("--out " + (directory / "atalho"), asShm)},
        {kCharts + db + "--charts " + pictures, "",
         refusal("--charts " + pictures + "/vLumOGLancamentoPorUsuario-2.svg", asJournal)},
        {kCharts + db, journal, refusal("O arquivo de rastreio de SQL '" + journal + "'", asJournal)},
        {kCharts + db, directory / "atalho", refusal("O arquivo de rastreio de SQL '" + (directory / "atalho") + "'", asShm)},
        {kCharts + db + ">> " + wal, "", refusal("A saída padrão", asWal)},
        {kCharts + db + ">> " + links + "/l.db", "", refusal("A saída padrão", asDatabase)},
        {"dialog vLumOGLancamentoPorUsuario" + db + ">> " + base, "", refusal("A saída padrão", asDatabase)},
    };
    for (const RefusedRun& c : cases) {
        expectRefused(c);
        EXPECT_EQ(ReadFile(base), before) << c.arguments;
        EXPECT_EQ(ReadFile(wal), committed) << c.arguments;
        EXPECT_FALSE(fs::exists(journal)) << c.arguments;
        EXPECT_EQ(entries(real), (std::vector<std::string>{"base.db", "base.db-shm", "base.db-wal"})) << c.arguments;
        EXPECT_EQ(entries(pictures), std::vector<std::string>{"vLumOGLancamentoPorUsuario-2.svg"}) << c.arguments;
    }

    // The link's own name is no file of SQLite's.
    Outcome beside = vlum(kCharts + db + "--out " + links + "/l.db-journal");
    EXPECT_EQ(beside.status, 0) << beside.err;
    EXPECT_NE(ReadFile(links + "/l.db-journal").find("Lançamentos"), std::string::npos);
    EXPECT_EQ(ReadFile(base), before);
}

// Before the run: --out and the trace on one file, or either on a name of the pictures of
// --charts, whatever N (the run may draw more pictures than exist), is refused naming both.
TEST(HostRefusal, TwoOutputsOfOneRunOnOneFileAreRefusedNamingBoth) {
    TestDatabase database{"lancamentos.sql"};
    TemporaryDirectory directory;
    const std::string report = directory / "relatorio.txt", pictures = directory / "c";
    fs::create_directory(pictures);
    const std::string first = pictures + "/vLumOGLancamentoPorUsuario-1.svg";
    std::ofstream(report) << "anterior";
    std::ofstream(first) << "antiga";
    fs::create_symlink(report, directory / "atalho.txt");
    fs::create_symlink(pictures + "/vLumOGLancamentoPorUsuario-3.svg", directory / "figura");
    const std::string before = ReadFile(database.Path());
    const std::string print = kCharts + " --db " + database.Path();
    const std::string far = pictures + "/vLumOGLancamentoPorUsuario-846.svg", second = pictures + "/./vLumOGLancamentoPorUsuario-2.svg";
    const std::string pattern = " é uma figura de --charts " + pictures + " (vLumOGLancamentoPorUsuario-N.svg): nada será gravado.\n";
    const std::vector<RefusedRun> cases = {
        {print + " --out " + report, report,
         "--out " + report + " e VLUM_SQL_TRACE=" + report + " são o mesmo arquivo: nada será gravado.\n"},
        {print + " --out " + (directory / "atalho.txt"), directory.Path() + "/./relatorio.txt",
         "--out " + (directory / "atalho.txt") + " e VLUM_SQL_TRACE=" + directory.Path() +
             "/./relatorio.txt são o mesmo arquivo: nada será gravado.\n"},
        {print + " --out " + first + " --charts " + pictures, "", "--out " + first + pattern},
        {print + " --out " + far + " --charts " + pictures, "", "--out " + far + pattern},
        {print + " --out " + (directory / "figura") + " --charts " + pictures, "", "--out " + (directory / "figura") + pattern},
        {print + " --charts " + pictures, second, "VLUM_SQL_TRACE=" + second + pattern},
        {"dialog vLumOGLancamentoPorUsuario --db " + database.Path() + " --print --out " + report, report,
         "--out " + report + " e VLUM_SQL_TRACE=" + report + " são o mesmo arquivo: nada será gravado.\n"},
    };
    const std::vector<std::string> files = entries(directory.Path()), drawn = entries(pictures);
    for (const RefusedRun& c : cases) {
        expectRefused(c);
        EXPECT_EQ(ReadFile(report), "anterior");
        EXPECT_EQ(ReadFile(first), "antiga");
        EXPECT_EQ(entries(directory.Path()), files) << c.arguments;
        EXPECT_EQ(entries(pictures), drawn) << c.arguments;
    }
    EXPECT_EQ(ReadFile(database.Path()), before);
}
