// The host's commands as a new user meets them: help, the plug-in list, the progress bar on a
// terminal, an empty report, a database that is not the office's, database errors, unknown
// plug-ins and options out of place.

#include <gtest/gtest.h>
#include <pty.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include "RunVlum.h"
#include "tests/support/TestDatabase.h"
#include "host/PluginDirectory.h"

namespace fs = std::filesystem;

namespace {

// Runs vlum with standard output and standard error on a terminal; gives what the terminal got.
std::string onTerminal(const std::vector<std::string>& arguments) {
    const std::string program = ProgramDirectory() + "/vlum";
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    int terminal = -1;
    const pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
    if (child == 0) {
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    std::string screen;
    char buffer[4096];
    for (ssize_t n; (n = read(terminal, buffer, sizeof buffer)) > 0;) screen.append(buffer, static_cast<size_t>(n));
    close(terminal);
    waitpid(child, nullptr, 0);
    return screen;
}

// Runs SQL on a database file, writing.
void execute(const std::string& path, const char* sql) {
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &raw), SQLITE_OK);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(raw, &sqlite3_close);
    ASSERT_EQ(sqlite3_exec(db.get(), sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db.get());
}

std::string withoutTrailingBlanks(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// The lines a terminal shows for that output: a carriage return goes back to the line's start
// and what follows overwrites it.
std::vector<std::string> shownLines(const std::string& output) {
    std::vector<std::string> lines;
    std::string line;
    size_t column = 0;
    for (size_t i = 0; i < output.size(); ++i) {
        const char c = output[i];
        if (c == '\r' && i + 1 < output.size() && output[i + 1] == '\n') continue;
        if (c == '\n') {
            lines.push_back(withoutTrailingBlanks(line));
            line.clear();
            column = 0;
        } else if (c == '\r') {
            column = 0;
        } else {
            if (column < line.size()) line[column] = c;
            else line.push_back(c);
            ++column;
        }
    }
    if (!line.empty()) lines.push_back(withoutTrailingBlanks(line));
    return lines;
}

}  // namespace

TEST(HostCommands, HelpGivesTheUsageWithStatusZero) {
    for (const std::string arguments : {"--help", "-h", "help"}) {
        Outcome outcome = vlum(arguments);
        EXPECT_EQ(outcome.status, 0) << arguments;
        EXPECT_EQ(outcome.out.rfind("uso:\n  vlum list", 0), 0u) << outcome.out;
        EXPECT_NE(outcome.out.find("vlum params PLUGIN"), std::string::npos);
        EXPECT_EQ(outcome.err, "");
    }
    for (const std::string arguments : {"print --help", "help print", "print vLumORTabelaCustos -h"}) {
        Outcome outcome = vlum(arguments);
        EXPECT_EQ(outcome.status, 0) << arguments;
        EXPECT_EQ(outcome.out.rfind("uso: vlum print PLUGIN --db FILE", 0), 0u) << outcome.out;
        EXPECT_NE(outcome.out.find("--out FILE|-"), std::string::npos);
    }
    EXPECT_EQ(vlum("help imprimir").status, 2);
}

TEST(HostCommands, OptionsThatMeanNothingForTheCommandOrHaveNoUsableValueAreRefused) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"dialog vLumORTabelaCustos --scale 2", "a opção --scale não vale para o comando dialog"},
        {"print vLumORTabelaCustos --db x.db --scale 2", "a opção --scale não vale para o comando print"},
        {"params vLumORTabelaCustos -p pTipo=1", "a opção -p não vale para o comando params"},
        {"demo-db x.db --scale 1001", "--scale pede um número inteiro de 1 a 1000"},
        {"demo-db x.db --scale 2147483647", "--scale pede um número inteiro de 1 a 1000"},
        {"list --out x", "a opção --out não vale para o comando list"},
        {"print vLumORTabelaCustos --db x.db --out ''", "--out pede um arquivo (ou - para a saída padrão), não um texto vazio"},
        {"dialog vLumORTabelaCustos --out ''", "--out pede um arquivo (ou - para a saída padrão), não um texto vazio"},
        {"print vLumORTabelaCustos --db x.db --charts ''", "--charts pede um diretório, não um texto vazio"}};
    for (const auto& [arguments, message] : cases) {
        Outcome outcome = vlum(arguments);
        EXPECT_EQ(outcome.status, 2) << arguments;
        EXPECT_EQ(outcome.err.rfind("vlum: " + message + "\nuso:", 0), 0u) << outcome.err;
        EXPECT_FALSE(fs::exists("x.db"));
    }
}

TEST(HostCommands, AnUnknownPluginIsNamedWithTheCloseNames) {
    Outcome typo = vlum("print vLumORTabelaCusto --db x.db");
    EXPECT_EQ(typo.status, 1);
    EXPECT_EQ(typo.err, "Não há plug-in chamado 'vLumORTabelaCusto' no diretório de plug-ins " + DefaultPluginDirectory() +
                            ". Nomes parecidos: vLumORTabelaCustos vLumORTabelaCustosAcompMensal\n");
    Outcome nope = vlum("params vLumNope");
    EXPECT_EQ(nope.status, 1);
    EXPECT_EQ(nope.err, "Não há plug-in chamado 'vLumNope' no diretório de plug-ins " + DefaultPluginDirectory() +
                            ". vlum list mostra os plug-ins.\n");
    Outcome lowerCase = vlum("dialog vlumorlancamentoporusuario");
    EXPECT_NE(lowerCase.err.find("Nomes parecidos: vLumOGLancamentoPorUsuario vLumORLancamentoPorUsuario "
                                 "vLumORLancamentoPorUsuarioMensal vLumORLancamentoPorUsuarioModulo\n"),
              std::string::npos)
        << lowerCase.err;
}

TEST(HostCommands, ListShowsEveryPluginThatLoadsAndReportsTheOthers) {
    TemporaryDirectory plugins;
    fs::create_symlink(DefaultPluginDirectory() + "/vLumORTabelaCustos.so", plugins / "vLumORTabelaCustos.so");
    std::ofstream(plugins / "vLumQuebrado.so") << "não é uma biblioteca";
    fs::create_symlink(ProgramDirectory() + "/vlum", plugins / "vLumSemExportacoes.so");
    Outcome outcome = vlum("list --plugins " + plugins.Path());
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out, "vLumORTabelaCustos\tTvLumORTabelaCustos\t[versao: 1.1.99.0]\n");
    EXPECT_EQ(outcome.err.rfind("vLumQuebrado: Não foi possível carregar o plug-in " + (plugins / "vLumQuebrado.so"), 0), 0u)
        << outcome.err;
    EXPECT_NE(outcome.err.find("\nvLumSemExportacoes: "), std::string::npos) << outcome.err;

    fs::remove(plugins / "vLumQuebrado.so");
    fs::remove(plugins / "vLumSemExportacoes.so");
    EXPECT_EQ(vlum("list --plugins " + plugins.Path()).status, 0);
}

class HostCommandsPrint : public ::testing::Test {
protected:
    TestDatabase database{"custos.sql"};
    TemporaryDirectory directory;
};

// The report streams to the terminal as it prints, so the bar stays out of its way there; a
// report written to a file shows the bar, which clears its line at the end.
TEST_F(HostCommandsPrint, TheProgressBarLeavesTheReportsFirstLineClean) {
    Outcome plain = vlum("print vLumORDepartamentoCustoEscritFixo --db " + database.Path() + " -p pData=01/03/2025");
    ASSERT_EQ(plain.status, 0) << plain.err;
    const std::string firstLine = plain.out.substr(0, plain.out.find('\n'));
    const std::string screen = onTerminal({"print", "vLumORDepartamentoCustoEscritFixo", "--db", database.Path(), "-p", "pData=01/03/2025"});
    const std::vector<std::string> lines = shownLines(screen);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), firstLine) << screen;

    const std::string out = directory / "relatorio.txt";
    const std::string barOnly = onTerminal({"print", "vLumORDepartamentoCustoEscritFixo", "--db", database.Path(), "-p",
                                            "pData=01/03/2025", "--out", out});
    EXPECT_NE(barOnly.find("100%"), std::string::npos) << barOnly;
    for (const std::string& line : shownLines(barOnly + "\n")) EXPECT_EQ(line, "") << barOnly;
    EXPECT_EQ(ReadFile(out), plain.out);
}

TEST_F(HostCommandsPrint, AnEmptyReportSaysSoAndLeavesAnEmptyOutput) {
    const std::string out = directory / "vazio.txt";
    Outcome outcome = vlum("print vLumORCustoEscritEmpresaDpto --db " + database.Path() +
                           " -p pDataIni=01/01/2024 -p pDataFim=31/01/2024 --out " + out);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "Nenhum dado para os parâmetros informados.\n");
    EXPECT_EQ(ReadFile(out), "");

    Outcome printed = vlum("print vLumORCustoEscritEmpresaDpto --db " + database.Path() +
                           " -p pDataIni=01/03/2025 -p pDataFim=31/03/2025");
    EXPECT_EQ(printed.status, 0);
    EXPECT_EQ(printed.err, "");
}

// Columns are compared as tables are, ignoring case; columns the schema does not declare are
// fine: such a database prints as the schema's own does.
// A warning about the books does not hide that nothing matched: the notice follows the
// messages, in both formats, and a print with sections and the same warning has no notice.
TEST(HostCommands, AReportWithoutSectionsSaysSoAfterItsMessages) {
    const TestDatabase database{"atasocio.sql"};
    const std::string warning = "Empresa: 0001 - Os débitos (1.104,00) e os créditos (550,00) dos lançamentos "
                                "contábeis não conferem.";
    const std::string nothing = "Nenhum dado para os parâmetros informados.\n";
    for (const std::string definition : {"vLumORAtaSocio", "vLumORAtaSocioExtrato"}) {
        for (const std::string period : {"-p pDataInicial=01/01/2030 -p pDataFinal=31/01/2030",
                                         "-p pDataInicial=31/12/2025 -p pDataFinal=01/01/2025",
                                         "-p pDataInicial=02/03/2025 -p pDataFinal=02/03/2025"}) {
            SCOPED_TRACE(definition + " " + period);
            const std::string run = "print vLumORAtaSocio --definition " + definition + " --db " + database.Path() + " " + period;
            const Outcome text = vlum(run);
            EXPECT_EQ(text.status, 0);
            EXPECT_EQ(text.out, "");
            EXPECT_EQ(text.err, "Mensagem\nAviso: " + warning + "\n" + nothing);
            const Outcome transcript = vlum(run + " --format transcript");
            EXPECT_EQ(transcript.status, 0);
            EXPECT_EQ(transcript.out.find("\"section\""), std::string::npos);
            EXPECT_EQ(transcript.err, "{\"message\":{\"kind\":1,\"text\":\"" + warning + "\"}}\n" + nothing);
        }
    }
    const Outcome printed =
        vlum("print vLumORAtaSocio --db " + database.Path() + " -p pDataInicial=01/01/2025 -p pDataFinal=31/03/2025");
    EXPECT_EQ(printed.status, 0);
    EXPECT_NE(printed.out, "");
    EXPECT_EQ(printed.err, "Mensagem\nAviso: " + warning + "\n");
}

// The notice that nothing matched belongs to a run without error: after an error, in either
// format, the messages are the run's last word.
TEST(HostCommands, NoNoticeThatNothingMatchedFollowsAnError) {
    const TestDatabase database{"atasocio.sql"};
    const std::string run = "print vLumORLancamentoPorUsuarioMensal --db " + database.Path() +
                            " -p pDataIni=01/01/1900 -p pDataFim=31/12/2099";
    const std::string limit = "Limite máximo de meses excedido. (máximo 12 meses)";
    const Outcome text = vlum(run);
    EXPECT_EQ(text.status, 1);
    EXPECT_EQ(text.err, "Mensagem\nErro: " + limit + "\n");
    const Outcome transcript = vlum(run + " --format transcript");
    EXPECT_EQ(transcript.status, 1);
    EXPECT_EQ(transcript.err, "{\"message\":{\"kind\":0,\"text\":\"" + limit + "\"}}\n");
}

// A report without parameters says so, where a report with them lists them.
TEST(HostCommands, ParamsSaysWhenAReportHasNone) {
    for (const std::string plugin : {"vLumORContato", "vLumORContatoHistorico", "vLumORDoctoEstabEmit",
                                     "vLumOREmpresaTarefaporUsuario", "vLumOREstabDoctoEmit", "vLumORItemNEEscrit"}) {
        const Outcome outcome = vlum("params " + plugin);
        EXPECT_EQ(outcome.status, 0) << plugin;
        EXPECT_EQ(outcome.out, "O relatório " + plugin + " não tem parâmetros.\n");
        EXPECT_EQ(outcome.err, "");
    }
    EXPECT_EQ(vlum("params vLumORTabelaCustos").out.find("não tem parâmetros"), std::string::npos);
}

TEST_F(HostCommandsPrint, ColumnsInAnotherCaseAndExtraColumnsAreAccepted) {
    const std::string print = "print vLumORDepartamentoCustoEscritFixo -p pData=01/03/2025 --db ";
    const std::string changed = directory / "alterado.db";
    fs::copy_file(database.Path(), changed);
    execute(changed, "ALTER TABLE CUSTOESCRITFIXO RENAME COLUMN VALORCUSTO TO valorCusto;"
                     "ALTER TABLE CUSTOESCRITFIXO ADD COLUMN OBSERVACAO TEXT;");
    Outcome original = vlum(print + database.Path());
    Outcome outcome = vlum(print + changed);
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, original.out);
}

// A writer holding the database locked: after the wait, one line names the file and says to
// try again.
TEST_F(HostCommandsPrint, ADatabaseLockedByAWriterIsNamedWithTryAgain) {
    // Read before the lock is taken: closing any descriptor of the file drops this process's locks.
    const std::string before = ReadFile(database.Path());
    {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(database.Path().c_str(), &raw), SQLITE_OK);
        const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> writer(raw, &sqlite3_close);
        ASSERT_EQ(sqlite3_exec(writer.get(), "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        Outcome outcome = vlum("print vLumORDepartamentoCustoEscritFixo -p pData=01/03/2025 --db " + database.Path());
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err, "Banco de dados '" + database.Path() + "': bloqueado por outro programa; tente novamente.\n");
    }
    EXPECT_EQ(ReadFile(database.Path()), before);
}

// print and dialog open only the office's database: an SQLite file whose tables are all those of
// db/schema.sql (EMPRESA the first), each with all its columns. Anything else gets one line
// naming the file and the cause.
TEST_F(HostCommandsPrint, ADatabaseThatIsNotTheOfficesIsRefusedInOneLine) {
    const std::string zeroBytes = directory / "zero.db";
    std::ofstream{zeroBytes};
    const std::string otherTables = directory / "outro.db";
    execute(otherTables, "CREATE TABLE X (Y INTEGER);");
    const std::string text = directory / "texto.db";
    std::ofstream(text) << "não sou um banco de dados, mas tenho bytes bastantes para o cabeçalho do SQLite\n";
    const std::string withoutCosts = directory / "sem-custos.db";
    fs::copy_file(database.Path(), withoutCosts);
    execute(withoutCosts, "DROP TABLE CUSTOESCRITFIXO;");
    const std::string withoutName = directory / "sem-nome.db";
    fs::copy_file(database.Path(), withoutName);
    execute(withoutName, "ALTER TABLE EMPRESA DROP COLUMN NOMEEMPRESA;");
    const std::string otherColumns = directory / "outras-colunas.db";
    fs::copy_file(database.Path(), otherColumns);
    execute(otherColumns, "DROP TABLE CUSTOESCRITFIXO; CREATE TABLE CUSTOESCRITFIXO (X INTEGER);");
    const std::string missing = directory / "nenhum.db";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {zeroBytes, "Banco de dados '" + zeroBytes + "': falta a tabela EMPRESA."},
        {otherTables, "Banco de dados '" + otherTables + "': falta a tabela EMPRESA."},
        {text, "Banco de dados '" + text + "': não é um banco de dados SQLite."},
        {withoutCosts, "Banco de dados '" + withoutCosts + "': falta a tabela CUSTOESCRITFIXO."},
        {withoutName, "Banco de dados '" + withoutName + "': falta a coluna EMPRESA.NOMEEMPRESA."},
        {otherColumns, "Banco de dados '" + otherColumns + "': falta a coluna CUSTOESCRITFIXO.SEQCUSTOESCRITFIXO."},
        {missing, "Não foi possível abrir o banco de dados '" + missing + "': o arquivo não existe."},
    };
    for (const auto& [file, message] : cases)
        for (const char* command : {"print vLumORDepartamentoCustoEscritFixo -p pData=01/03/2025 --db ",
                                     "dialog vLumORDepartamentoCustoEscritFixo --db "}) {
            Outcome outcome = vlum(command + file);
            EXPECT_EQ(outcome.status, 1) << command << file;
            EXPECT_EQ(outcome.out, "") << command << file;
            EXPECT_EQ(outcome.err, message + "\n") << command << file;
        }
    EXPECT_FALSE(fs::exists(missing));
}

// A user selection that matches no user leaves the listing unfiltered and apportions no office
// time: the users with client time are listed with their own time only.
TEST(HostCommandsSelection, AUserSelectionThatMatchesNobodyListsEveryUserWithOwnTimeOnly) {
    TestDatabase database{"horasusuario.sql"};
    Outcome outcome = vlum("print vLumORAcompHorasTrabUsuarioMensal --db " + database.Path() +
                           " -p pDataIni=01/01/2025 -p pDataFim=28/02/2025 -p pCodigoUsuario=99");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    // Sofia recorded 2 000 + 1 600 s on company 1 in January, Bruno 2 400 s on company 7 in
    // February; without the office share they stay 1:00:00 and 0:40:00.
    EXPECT_NE(outcome.out.find("0001 Sofia Ramos                                1:00:00   0:00:00"), std::string::npos)
        << outcome.out;
    EXPECT_NE(outcome.out.find("0002 Bruno Lima                                 0:00:00   0:40:00"), std::string::npos);
    EXPECT_EQ(outcome.out.find("Horas Somente Globais"), std::string::npos);
    EXPECT_EQ(outcome.out.find("Carla Dias"), std::string::npos);
}
