// What a run may not write, refused before anything is written: the files SQLite keeps for the
// database (the database itself and its journal, WAL and shared-memory files, however they are
// spelled or linked) as --out, as a picture of --charts, as the SQL trace, as standard output
// and as standard error; a database's name that leads to no file; and two outputs of one run on
// one file, however they reach it.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "RunVlum.h"
#include "host/PluginDirectory.h"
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

// The status of a shell command line run as it stands (its own redirections of standard error).
int shell(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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

// SQLite tidies the name it is given ("d.db/" opens d.db): the host opens only the file a name
// leads to as the system reads it, and refuses any other name before anything is written or
// removed, here with d.db in WAL mode and a writer holding committed frames in d.db-wal.
TEST(HostRefusal, ADatabaseNameThatLeadsToNoFileIsRefusedBeforeAnythingIsWritten) {
    TestDatabase fixture{"lancamentos.sql"};
    TemporaryDirectory directory;
    const std::string base = directory / "d.db", wal = base + "-wal", journal = base + "-journal";
    const std::string pictures = directory / "c", picture = pictures + "/vLumOGLancamentoPorUsuario-99999.svg";
    fs::copy_file(fixture.Path(), base);
    fs::create_directory(pictures);
    fs::copy_file(fixture.Path(), picture);
    const Connection held = writer(base, "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;"
                                         "CREATE TABLE NOTA (X INTEGER); INSERT INTO NOTA VALUES (1);");
    const std::string before = ReadFile(base), committed = ReadFile(wal), asPicture = ReadFile(picture);
    const auto refusal = [](const std::string& name, const std::string& reason) {
        return "Não foi possível abrir o banco de dados '" + name + "': " + reason + ".\n";
    };
    const std::string notDirectory = "uma parte do caminho não é um diretório", missing = "o arquivo não existe";
    const std::string around = directory / "nenhum/../d.db", uri = "file:" + base;
    const std::vector<RefusedRun> cases = {
        {kCharts + " --db " + base + "/ --out " + base, "", refusal(base + "/", notDirectory)},
        {kCharts + " --db " + base + "/. --out " + base, "", refusal(base + "/.", notDirectory)},
        {kCharts + " --db " + base + "// --out " + base, "", refusal(base + "//", notDirectory)},
        {kCharts + " --db " + around + " --out " + base, "", refusal(around, missing)},
        {kCharts + " --db " + uri + " --out " + base, "", refusal(uri, missing)},
        {kCharts + " --db " + base + "/ --out " + wal, "", refusal(base + "/", notDirectory)},
        {kCharts + " --db " + base + "/ --out " + journal, "", refusal(base + "/", notDirectory)},
        {kCharts + " --db " + base + "/", journal, refusal(base + "/", notDirectory)},
        {kCharts + " --db " + picture + "/ --charts " + pictures, "", refusal(picture + "/", notDirectory)},
        {"dialog vLumOGLancamentoPorUsuario --db " + base + "/ --print --out " + base, "", refusal(base + "/", notDirectory)},
    };
    const auto unchanged = [&](const std::string& arguments) {
        EXPECT_EQ(ReadFile(base), before) << arguments;
        EXPECT_EQ(ReadFile(wal), committed) << arguments;
        EXPECT_EQ(ReadFile(picture), asPicture) << arguments;
        EXPECT_EQ(entries(pictures), std::vector<std::string>{"vLumOGLancamentoPorUsuario-99999.svg"}) << arguments;
    };
    for (const RefusedRun& c : cases) {
        expectRefused(c);
        unchanged(c.arguments);
        EXPECT_EQ(entries(directory.Path()), (std::vector<std::string>{"c", "d.db", "d.db-shm", "d.db-wal"})) << c.arguments;
    }
    // The shell creates the journal before the run starts; the run leaves it empty.
    expectRefused({kCharts + " --db " + base + "/ >> " + journal, "", refusal(base + "/", notDirectory)});
    unchanged(">> journal");
    EXPECT_EQ(ReadFile(journal), "");
}

// Every output is the file it reaches: --out, the trace, standard output and each picture name
// that exists in --charts (links followed, whatever its N) are compared by device and inode, or
// by directory and name for a file yet to be created. Two on one file are refused naming both,
// before anything is written or removed.
TEST(HostRefusal, OutputsThatReachOneFileAreRefusedNamingBoth) {
    TestDatabase database{"lancamentos.sql"};
    TemporaryDirectory directory;
    const std::string out = directory / "out.txt", trace = directory / "rastro.sql", shared = directory / "x.svg";
    const std::string pictures = directory / "c", earlier = pictures + "/vLumOGLancamentoPorUsuario-9.svg";
    fs::create_directory(pictures);
    std::ofstream(out) << "anterior";
    std::ofstream(trace) << "rastro";
    std::ofstream(shared) << "x";
    std::ofstream(earlier) << "antiga";
    fs::create_hard_link(out, directory / "mesmo.txt");
    const auto picture = [&](int n) { return pictures + "/vLumOGLancamentoPorUsuario-" + std::to_string(n) + ".svg"; };
    const std::string print = kCharts + " --db " + database.Path(), charts = " --charts " + pictures;
    const auto same = [](const std::string& first, const std::string& second) {
        return first + " e " + second + " são o mesmo arquivo: nada será gravado.\n";
    };
    struct Case {
        std::vector<std::pair<std::string, std::string>> links;  // target, link
        RefusedRun run;
    };
    const std::vector<Case> cases = {
        {{{"../out.txt", picture(1)}}, {print + charts + " --out " + out, "", same("--out " + out, "--charts " + picture(1))}},
        {{{"../out.txt", picture(20)}}, {print + charts + " --out " + out, "", same("--out " + out, "--charts " + picture(20))}},
        {{{"../rastro.sql", picture(1)}}, {print + charts + " --out " + out, trace, same("VLUM_SQL_TRACE=" + trace, "--charts " + picture(1))}},
        {{{"../x.svg", picture(1)}, {shared, picture(2)}}, {print + charts, "", same("--charts " + picture(1), "--charts " + picture(2))}},
        {{{"vLumOGLancamentoPorUsuario-9.svg", picture(1)}}, {print + charts, "", same("--charts " + picture(1), "--charts " + earlier)}},
        {{{"vLumOGLancamentoPorUsuario-12.svg", picture(1)}}, {print + charts, "", same("--charts " + picture(1), "--charts " + picture(12))}},
        {{{"../novo.txt", picture(3)}}, {print + charts + " --out " + (directory / "novo.txt"), "", same("--out " + (directory / "novo.txt"), "--charts " + picture(3))}},
        {{}, {print + charts + " >> " + earlier, "", same("A saída padrão", "--charts " + earlier)}},
        {{}, {print + " --out " + out, directory / "mesmo.txt", same("--out " + out, "VLUM_SQL_TRACE=" + (directory / "mesmo.txt"))}},
        {{}, {print + " >> " + trace, trace, same("VLUM_SQL_TRACE=" + trace, "a saída padrão")}},
        {{}, {"dialog vLumOGLancamentoPorUsuario --db " + database.Path() + " --print --out " + out + " >> " + out, "",
              same("--out " + out, "a saída padrão")}},
    };
    const std::string before = ReadFile(database.Path());
    for (const Case& c : cases) {
        for (const auto& [target, link] : c.links) fs::create_symlink(target, link);
        const std::vector<std::string> drawn = entries(pictures);
        expectRefused(c.run);
        EXPECT_EQ(ReadFile(out), "anterior") << c.run.arguments;
        EXPECT_EQ(ReadFile(trace), "rastro") << c.run.arguments;
        EXPECT_EQ(ReadFile(shared), "x") << c.run.arguments;
        EXPECT_EQ(ReadFile(earlier), "antiga") << c.run.arguments;
        EXPECT_EQ(entries(pictures), drawn) << c.run.arguments;
        EXPECT_EQ(entries(directory.Path()), (std::vector<std::string>{"c", "mesmo.txt", "out.txt", "rastro.sql", "x.svg"}))
            << c.run.arguments;
        for (const auto& [target, link] : c.links) fs::remove(link);
    }
    EXPECT_EQ(ReadFile(database.Path()), before);

    // Standard output and standard error on one file, a device, /dev/null: the run goes on.
    const std::string log = directory / "log.txt";
    EXPECT_EQ(shell(ProgramDirectory() + "/vlum " + print + " > " + log + " 2>&1"), 0);
    EXPECT_NE(ReadFile(log).find("Lançamentos"), std::string::npos);
    const TraceVariable onError("/dev/stderr");
    Outcome devices = vlum(print + " > /dev/null");
    EXPECT_EQ(devices.status, 0) << devices.err;
    EXPECT_NE(devices.err.find("select"), std::string::npos);
}

// A trace on standard error is written through standard error, yet it is still one of the run's
// outputs: --out or a picture on its file is refused as any two outputs on one file are (the
// refusal going to that file, as nothing else is); standard output on it, `>log 2>&1`, is fine.
TEST(HostRefusal, ATraceOnStandardErrorIsComparedWithTheFilesTheCommitReplaces) {
    TestDatabase database{"lancamentos.sql"};
    TemporaryDirectory directory;
    const std::string log = directory / "s.txt", pictures = directory / "c";
    const std::string picture = pictures + "/vLumOGLancamentoPorUsuario-1.svg";
    fs::create_directory(pictures);
    const std::string print = ProgramDirectory() + "/vlum " + kCharts + " --db " + database.Path();
    const auto tracing = [&](const std::string& trace, const std::string& arguments) {
        return "VLUM_SQL_TRACE=" + trace + " " + print + arguments;
    };
    struct Case {
        std::string command, file, message;
    };
    const std::vector<Case> cases = {
        {tracing(log, " --out " + log + " 2> " + log), log,
         "--out " + log + " e VLUM_SQL_TRACE=" + log + " são o mesmo arquivo: nada será gravado.\n"},
        {tracing(picture, " --charts " + pictures + " 2>> " + picture), picture,
         "antiga\nVLUM_SQL_TRACE=" + picture + " é uma figura de --charts " + pictures +
             " (vLumOGLancamentoPorUsuario-N.svg): nada será gravado.\n"},
    };
    for (const Case& c : cases) {
        std::ofstream(picture) << "antiga\n";
        EXPECT_EQ(shell(c.command), 1) << c.command;
        EXPECT_EQ(ReadFile(c.file), c.message);
        EXPECT_EQ(entries(pictures), std::vector<std::string>{"vLumOGLancamentoPorUsuario-1.svg"});
    }
    EXPECT_EQ(shell(tracing(log, " > " + log + " 2>&1")), 0);
    EXPECT_NE(ReadFile(log).find("select"), std::string::npos);
    EXPECT_NE(ReadFile(log).find("Lançamentos"), std::string::npos);
}

// Standard error on one of the database's files is nowhere to write: the run ends with status 1
// and writes nothing, not its refusal, not the report; also when --db is spelled so that it is
// refused but SQLite would open that database.
TEST(HostRefusal, StandardErrorOnTheDatabasesFilesEndsTheRunWritingNothing) {
    TestDatabase fixture{"lancamentos.sql"};
    TemporaryDirectory directory;
    const std::string base = directory / "d.db", journal = base + "-journal", out = directory / "out.txt";
    fs::copy_file(fixture.Path(), base);
    fs::create_symlink(base, directory / "atalho.db");
    const std::string before = ReadFile(base);
    const std::string program = ProgramDirectory() + "/vlum ";
    for (const std::string& arguments : {kCharts + " --db " + base + " > " + out + " 2>> " + journal,
                                         kCharts + " --db " + (directory / "atalho.db") + " -p pDataIni=99/99/2025 > " + out + " 2>> " + journal,
                                         kCharts + " --db " + base + " > " + out + " 2>> " + base,
                                         "dialog vLumOGLancamentoPorUsuario --db " + base + " > " + out + " 2>> " + journal,
                                         // Names refused as spelled, which SQLite would tidy into d.db.
                                         kCharts + " --db " + base + "/ > " + out + " 2>> " + journal,
                                         kCharts + " --db " + (directory / "nenhum/../d.db") + " > " + out + " 2>> " + journal,
                                         kCharts + " --db file:" + base + " > " + out + " 2>> " + journal}) {
        EXPECT_EQ(shell(program + arguments), 1) << arguments;
        EXPECT_EQ(ReadFile(journal), "") << arguments;
        EXPECT_EQ(ReadFile(out), "") << arguments;
        EXPECT_EQ(ReadFile(base), before) << arguments;
    }
}
