// Where `vlum print --out` writes: never over the database or a non-regular file, through a
// temporary file that a link planted beforehand cannot redirect, and nothing left on failure;
// standard output checked as a file is; the report's output and its chart pictures replaced all
// together or not at all, every file put back when the commit fails part-way; the removal of an
// earlier run's pictures sparing every file the run writes; the message list on standard error.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <thread>

#include "RefusedCalls.h"
#include "RunVlum.h"
#include "tests/support/DemoDatabaseSuite.h"
#include "tests/support/TestDatabase.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> namesIn(const std::string& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The file made immutable (chattr +i) while the object lives, where the file system and the
// process's privileges allow it: then no rename or removal touches it.
class Immutable {
public:
    explicit Immutable(std::string path) : path_(std::move(path)), made_(set(true)) {}
    ~Immutable() {
        if (made_) set(false);
    }
    bool Made() const { return made_; }

private:
    bool set(bool immutable) const {
        const int descriptor = open(path_.c_str(), O_RDONLY);
        int flags = 0;
        bool done = descriptor >= 0 && ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
        flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = done && ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
        if (descriptor >= 0) close(descriptor);
        return done;
    }

    std::string path_;
    bool made_;
};

// The names in the directory that the file has (by device and inode).
std::vector<std::string> namesOf(const std::string& directory, const struct stat& file) {
    std::vector<std::string> names;
    for (const std::string& name : namesIn(directory))
        if (struct stat found {}; lstat((directory + "/" + name).c_str(), &found) == 0 && found.st_dev == file.st_dev &&
                                  found.st_ino == file.st_ino)
            names.push_back(name);
    return names;
}

// The file systems a commit meets, as the calls they do not do answer.
struct FileSystem {
    std::string name;
    RefusedCalls refused;
};
const std::vector<FileSystem> kFileSystems = {
    {"ext4", {}},
    {"sem troca de nomes (NFS)", {EINVAL, 0, 0}},
    {"sem troca de nomes nem links (exFAT)", {EINVAL, EPERM, 0}},
    {"FUSE sem suporte", {EOPNOTSUPP, EOPNOTSUPP, 0}},
};

// What a run says on standard error when another program holds the lock of a folder it writes.
std::string waitLine(const std::string& folder) {
    return "Aguardando outro programa que grava no diretório " + folder + " (Ctrl-C encerra a espera).\n";
}

// Whether the process waits for a lock of a file (flock), as /proc/locks shows it, within a
// minute; false as soon as it ends.
bool waitsForLock(pid_t process) {
    const std::string mark = " " + std::to_string(process) + " ";
    for (int tries = 0; tries < 60000; ++tries) {
        std::ifstream locks("/proc/locks");
        for (std::string line; std::getline(locks, line);)
            if (line.find("-> FLOCK") != std::string::npos && line.find(mark) != std::string::npos) return true;
        if (int status = 0; waitpid(process, &status, WNOHANG) == process) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

}  // namespace

class HostOutput : public ::testing::Test {
protected:
    TestDatabase database{"custos.sql"};
    TemporaryDirectory directory;
    Outcome print(const std::string& out) {
        return vlum("print vLumORDepartamentoCustoEscritFixo --db " + database.Path() + " -p pData=01/03/2025 --out " + out);
    }
    std::vector<std::string> entries() const { return namesIn(directory.Path()); }
    std::vector<std::string> printInto(const std::string& out) const {
        return {"print", "vLumORDepartamentoCustoEscritFixo", "--db", database.Path(), "-p", "pData=01/03/2025", "--out", out};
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

// A link that leads to nothing is refused too: nothing is created at its target.
TEST_F(HostOutput, WhatIsNoRegularFileIsRefusedAndLeftAsItIs) {
    fs::create_directory(directory / "pasta");
    fs::create_symlink(directory / "nada", directory / "quebrado");
    const std::string noFile = " não é um arquivo comum: nada será gravado nele.\n";
    const std::string leadsNowhere = " é um link que não leva a nenhum arquivo: nada será gravado.\n";
    for (const auto& [target, refusal] : {std::pair{std::string("/dev/null"), noFile}, std::pair{directory / "pasta", noFile},
                                          std::pair{directory / "quebrado", leadsNowhere}}) {
        Outcome outcome = print(target);
        EXPECT_EQ(outcome.status, 1) << target;
        EXPECT_EQ(outcome.err, "--out " + target + refusal);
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

// The temporary file's name is short and its own: a target may have the longest name a file
// system takes (255 bytes), for --out and for demo-db.
TEST_F(HostOutput, TheLongestFileNameIsWritten) {
    const std::string longest = directory / std::string(255, 'r');
    Outcome outcome = print(longest);
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_NE(ReadFile(longest).find("Departamento por Custos Fixos Escritório"), std::string::npos);
    const std::string demo = directory / (std::string(252, 'd') + ".db");
    outcome = vlum("demo-db " + demo);
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(entries(), (std::vector<std::string>{std::string(252, 'd') + ".db", std::string(255, 'r')}));
}

// A name the file system cannot take is refused naming the file and why, and so is a link in
// the name's place, whether or not it leads anywhere.
TEST_F(HostOutput, DemoDbNamesWhatIsWrongWithTheName) {
    fs::create_symlink("laco", directory / "laco");
    const std::string tooLong = directory / std::string(256, 'd');
    const std::vector<std::pair<std::string, std::string>> cases = {
        {directory / "laco", "Arquivo já existe: " + (directory / "laco")},
        {directory / "laco/demo.db", "Não foi possível gravar " + (directory / "laco/demo.db") + ": links simbólicos em laço no caminho"},
        {tooLong, "Não foi possível gravar " + tooLong + ": o nome é longo demais para o sistema de arquivos"},
    };
    for (const auto& [name, message] : cases) {
        Outcome outcome = vlum("demo-db " + name);
        EXPECT_EQ(outcome.status, 1) << name;
        EXPECT_EQ(outcome.err, message + "\n");
    }
    EXPECT_EQ(entries(), std::vector<std::string>{"laco"});
}

TEST_F(HostOutput, ADashIsStandardOutput) {
    Outcome outcome = vlum("print vLumORDepartamentoCustoEscritFixo --db " + database.Path() +
                           " -p pData=01/03/2025 --out -");
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_NE(outcome.out.find("Departamento por Custos Fixos Escritório - 03/2025"), std::string::npos);
    EXPECT_FALSE(fs::exists("-"));
}

TEST_F(HostOutput, AFailedWriteToStandardOutputFailsTheRun) {
    const std::string print = "print vLumORDepartamentoCustoEscritFixo --db " + database.Path() + " -p pData=01/03/2025";
    const std::string full = "Não foi possível gravar a saída padrão: não há espaço livre no disco\n";
    const std::string closed = "Não foi possível gravar a saída padrão: o arquivo não está aberto para gravação\n";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {print + " > /dev/full", full},
        {print + " --format transcript > /dev/full", full},
        {print + " >&-", closed},
        {"params vLumORDepartamentoCustoEscritFixo > /dev/full", full},
        {"help print >&-", closed},
    };
    for (const auto& [command, message] : cases) {
        Outcome outcome = vlum(command);
        EXPECT_EQ(outcome.status, 1) << command;
        EXPECT_EQ(outcome.err, message) << command;
    }
}

// The reasons of the system's errors are the user's words, and a name that is no directory is
// told apart from one that does not exist.
TEST_F(HostOutput, EveryReasonIsInPortuguese) {
    std::ofstream(directory / "comum") << "comum";
    fs::create_directory(directory / "figuras");
    std::ofstream(directory / "figuras/vLumORDepartamentoCustoEscritFixo-1.svg") << "antiga";
    Immutable immutable(directory / "figuras");
    const std::string print = "print vLumORDepartamentoCustoEscritFixo --db " + database.Path() + " -p pData=01/03/2025";
    std::vector<std::pair<std::string, std::string>> cases = {
        {print + " --out " + (directory / "nada/r.txt"), "Não foi possível gravar --out " + (directory / "nada/r.txt") + ": o diretório não existe"},
        {"demo-db " + (directory / "nada/x.db"), "Não foi possível gravar " + (directory / "nada/x.db") + ": o diretório não existe"},
        {print + " --charts " + (directory / "comum/"), "--charts " + (directory / "comum/") + ": não é um diretório."},
        {print + " --charts " + (directory / "comum"), "--charts " + (directory / "comum") + ": não é um diretório."},
    };
    if (immutable.Made())  // no name can be made in the directory, not even one to remove a picture
        cases.push_back({print + " --charts " + (directory / "figuras"), "Não foi possível remover --charts " +
                             (directory / "figuras/vLumORDepartamentoCustoEscritFixo-1.svg") + ": operação não permitida"});
    for (const auto& [command, message] : cases) {
        Outcome outcome = vlum(command);
        EXPECT_EQ(outcome.status, 1) << command;
        EXPECT_EQ(outcome.err, message + "\n");
    }
    EXPECT_EQ(entries(), (std::vector<std::string>{"comum", "figuras"}));
}

// A run's commit waits for the commit of another run into its folder (the directory's lock,
// held here), saying so, then decides whether its name is new: the file the other run wrote
// meanwhile is replaced whole. An interrupt still ends a run that waits, and it leaves nothing
// behind.
TEST_F(HostOutput, ARunWaitsForAnotherRunsCommitIntoItsFolder) {
    const int folder = open(directory.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const std::string relatorio = directory / "relatorio.txt";
    for (bool interrupted : {true, false}) {
        SCOPED_TRACE(interrupted ? "interrupted" : "waited");
        ASSERT_EQ(flock(folder, LOCK_EX), 0);
        TemporaryDirectory errors;
        const pid_t run = StartVlum(printInto(relatorio), "", [] {}, errors / "erros");
        ASSERT_TRUE(waitsForLock(run));
        std::ofstream(relatorio) << "da outra execução";
        if (interrupted) kill(run, SIGINT);
        flock(folder, LOCK_UN);
        int status = 0;
        waitpid(run, &status, 0);
        if (interrupted) {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status;
            EXPECT_EQ(ReadFile(relatorio), "da outra execução");
        } else {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
            EXPECT_NE(ReadFile(relatorio).find("Departamento por Custos Fixos Escritório"), std::string::npos);
        }
        EXPECT_EQ(ReadFile(errors / "erros"), waitLine(directory.Path()));
        EXPECT_EQ(entries(), std::vector<std::string>{"relatorio.txt"});
    }
    close(folder);
}

// A run into two folders says it waits once for each folder whose lock another program holds,
// in the order it takes them, and nothing for a folder that is free.
TEST(HostCharts, ARunSaysItWaitsOnceForEachFolderHeld) {
    TestDatabase database{"lancamentos.sql"};
    TemporaryDirectory directory, errors;
    const std::string figuras = directory / "figuras";
    fs::create_directory(figuras);
    const std::vector<std::string> folders = {directory.Path(), figuras};
    std::vector<int> descriptors;
    for (const std::string& folder : folders) descriptors.push_back(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const auto identity = [](int descriptor) {
        struct stat folder {};
        fstat(descriptor, &folder);
        return std::pair{folder.st_dev, folder.st_ino};
    };
    for (const std::vector<size_t>& held : {std::vector<size_t>{1}, std::vector<size_t>{0}, std::vector<size_t>{0, 1}}) {
        SCOPED_TRACE(held.size() == 2 ? "both" : folders[held.front()]);
        std::vector<size_t> inLockOrder = held;
        std::sort(inLockOrder.begin(), inLockOrder.end(),
                  [&](size_t a, size_t b) { return identity(descriptors[a]) < identity(descriptors[b]); });
        for (size_t folder : held) ASSERT_EQ(flock(descriptors[folder], LOCK_EX), 0);
        const pid_t run = StartVlum({"print", "vLumOGLancamentoPorUsuario", "--db", database.Path(), "-p",
                                     "pDataIni=01/03/2025", "-p", "pDataFim=31/03/2025", "-p", "pQuebra=1", "--charts",
                                     figuras, "--out", directory / "relatorio.txt"},
                                    "", [] {}, errors / "erros");
        std::string said;
        for (size_t folder : inLockOrder) {
            EXPECT_TRUE(waitsForLock(run));
            flock(descriptors[folder], LOCK_UN);
            said += waitLine(folders[folder]);
        }
        int status = 0;
        waitpid(run, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_EQ(ReadFile(errors / "erros"), said);
    }
    for (int descriptor : descriptors) close(descriptor);
}

// Another run's report takes the name between this run's rename and its flush to disk, which
// then fails (a preloaded hook): the undo touches only what this run placed, so the other run's
// report stands, whether the name was new or not.
TEST_F(HostOutput, AnUndoLeavesAnotherRunsFileAlone) {
    const std::string relatorio = directory / "relatorio.txt", outro = directory / "outro.txt";
    for (bool existed : {false, true}) {
        SCOPED_TRACE(existed ? "replaced" : "new");
        if (existed) std::ofstream(relatorio) << "anterior";
        std::ofstream(outro) << "da outra execução";
        Outcome outcome = RunPrepared(printInto(relatorio), [&] {
            PreloadIntoVlum(VLUM_COMMIT_HOOK);
            setenv("VLUM_HOOK_NAME", "relatorio.txt", 1);
            setenv("VLUM_HOOK_OTHER", outro.c_str(), 1);
        });
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.err, "Não foi possível gravar --out " + relatorio + ": erro de entrada e saída no disco\n");
        EXPECT_EQ(ReadFile(relatorio), "da outra execução");
        EXPECT_EQ(entries(), std::vector<std::string>{"relatorio.txt"});
    }
}

// The name an output replaces became the database meanwhile (a hard link to it, made while the
// run waits on its SQL trace): on every file system the commit puts it back and fails.
TEST_F(HostOutput, TheDatabaseTakingAnOutputsNameMeanwhileIsPutBack) {
    const std::string banco = directory / "base.db", relatorio = directory / "relatorio.txt",
                      rastreio = directory / "rastreio", erros = directory / "erros";
    fs::copy_file(database.Path(), banco);
    const std::string before = ReadFile(banco);
    for (const FileSystem& fileSystem : kFileSystems) {
        SCOPED_TRACE(fileSystem.name);
        std::ofstream(relatorio) << "anterior";
        ASSERT_EQ(mkfifo(rastreio.c_str(), 0600), 0);
        std::vector<std::string> arguments = printInto(relatorio);
        arguments[3] = banco;
        const pid_t run = StartVlum(arguments, rastreio, [&] { RefuseCalls(fileSystem.refused); }, erros);
        ASSERT_TRUE(Appears(directory.Path(), ".vlum."));
        fs::remove(relatorio);
        fs::create_hard_link(banco, relatorio);
        std::ifstream trace(rastreio);
        const std::string lines{std::istreambuf_iterator<char>(trace), std::istreambuf_iterator<char>()};
        int status = 0;
        waitpid(run, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
        EXPECT_EQ(ReadFile(erros), "Não foi possível gravar --out " + relatorio +
                                       ": o arquivo em seu lugar passou a ser o banco de dados ou um de seus arquivos\n");
        EXPECT_TRUE(fs::equivalent(relatorio, banco));
        EXPECT_EQ(ReadFile(banco), before);
        EXPECT_EQ(entries(), (std::vector<std::string>{"base.db", "erros", "rastreio", "relatorio.txt"}));
        fs::remove(relatorio);
        fs::remove(rastreio);
    }
}

// Where the file system neither exchanges names nor links, the old file is kept as a copy; a FIFO
// switched in for it just before (a preloaded hook) is refused, not opened for a writer that never
// comes: the run ends at once, every file as it was.
TEST_F(HostOutput, AFifoSwitchedInForTheOldFileIsRefusedByTheCopy) {
    const std::string relatorio = directory / "relatorio.txt", fila = directory / "fila";
    std::ofstream(relatorio) << "anterior";
    ASSERT_EQ(mkfifo(fila.c_str(), 0600), 0);
    Outcome outcome = RunPrepared(printInto(relatorio), [&] {
        RefuseCalls({EINVAL, EPERM, 0});
        ExchangeInVlum(relatorio, fila, "link");
    }, 10);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, "--out " + relatorio + " não é um arquivo comum: nada será gravado nele.\n");
    EXPECT_TRUE(fs::is_fifo(relatorio));
    EXPECT_EQ(ReadFile(fila), "anterior");
    EXPECT_EQ(entries(), (std::vector<std::string>{"fila", "relatorio.txt"}));
}

// A task moved twice for one establishment stops the statement of chosen tasks with three
// errors: they go to standard error in the format's form and fail the run, while the partial
// statement printed before them is still written. Notices of other kinds leave the status 0.
TEST(HostMessages, GoToStandardErrorAndAnErrorFailsTheRunThoughThePrintStands) {
    TestDatabase tarefas{"registrotarefas.sql"};
    TemporaryDirectory directory;
    const std::string duplicado = "print vLumORDemonstrativoTrfDiversa --db " + tarefas.Path() +
                                  " -p pCodigoTarefa=12 -p pDataIni=01/05/2024 -p pDataFim=31/05/2024";
    const std::vector<std::string> textos = {"Movimento duplicado no período: ( 01/05/2024 a 31/05/2024 )",
                                             "Empresa / Filial / Tarefa: 0002 - Beta Serviços Ltda / 0001 - Sede / 0012 - Folha",
                                             "Relatório nao imprimirá corretamente."};
    std::string texto = "Mensagem\n", transcricao;
    for (const std::string& mensagem : textos) {
        texto += "Erro: " + mensagem + "\n";
        transcricao += "{\"message\":{\"kind\":0,\"text\":\"" + mensagem + "\"}}\n";
    }
    const std::string primeiraLinha = "0001 / 0001 Alfa Comércio Ltda / Matriz";

    Outcome emTexto = vlum(duplicado);
    EXPECT_EQ(emTexto.status, 1);
    EXPECT_EQ(emTexto.err, texto);
    EXPECT_NE(emTexto.out.find(primeiraLinha), std::string::npos) << emTexto.out;
    EXPECT_EQ(emTexto.out.find("Mensagem"), std::string::npos);

    Outcome transcrito = vlum(duplicado + " --format transcript --out " + (directory / "saida.jsonl"));
    EXPECT_EQ(transcrito.status, 1);
    EXPECT_EQ(transcrito.err, transcricao);
    const std::string gravado = ReadFile(directory / "saida.jsonl");
    EXPECT_NE(gravado.find(primeiraLinha), std::string::npos) << gravado;
    EXPECT_EQ(gravado.find("\"message\""), std::string::npos);

    Outcome dialogo = vlum("dialog vLumORDemonstrativoTrfDiversa --db " + tarefas.Path() +
                           " -p pCodigoTarefa=12 -p pDataIni=01/05/2024 -p pDataFim=31/05/2024 --print");
    EXPECT_EQ(dialogo.status, 1);
    EXPECT_EQ(dialogo.err, texto);
    EXPECT_NE(dialogo.out.find(primeiraLinha), std::string::npos) << dialogo.out;
    EXPECT_NE(dialogo.out.find("pCodigoTarefa=12 obrigatório="), std::string::npos) << dialogo.out;

    // A company without a profit margin is a notice (kind 4): companies 2 and 3 of the fixture.
    TestDatabase custoTempo{"custotempo.sql"};
    Outcome aviso = vlum("print vLumORAnaliseGerencial --db " + custoTempo.Path() + " -p pCompet=01/03/2025");
    EXPECT_EQ(aviso.status, 0) << aviso.err;
    EXPECT_EQ(aviso.err, "Mensagem\n"
                         "Informação: Empresa: 0002 - Alfa Comércio Ltda - Sem margem de lucro configurada\n"
                         "Informação: Empresa: 0003 - Gama Indústria ME - Sem margem de lucro configurada\n");
    EXPECT_EQ(aviso.out.find("Sem margem"), std::string::npos);
}

// The report's --out file and its --charts pictures are one commit: a picture that cannot be
// written leaves every file as it was, and so does a standard output that fails.
TEST(HostCharts, TheReportAndItsPicturesAreReplacedTogetherOrNotAtAll) {
    TestDatabase database{"lancamentos.sql"};
    TemporaryDirectory directory;
    const std::string figuras = directory / "figuras";
    fs::create_directory(figuras);
    const std::string relatorio = directory / "relatorio.txt";
    const std::string primeira = figuras + "/vLumOGLancamentoPorUsuario-1.svg";
    const std::string terceira = figuras + "/vLumOGLancamentoPorUsuario-3.svg";
    std::ofstream(relatorio) << "anterior";
    std::ofstream(primeira) << "antiga";
    fs::create_directory(terceira);  // no picture can replace it
    const std::string print = "print vLumOGLancamentoPorUsuario --db " + database.Path() +
                              " -p pDataIni=01/03/2025 -p pDataFim=31/03/2025 -p pQuebra=1 --charts " + figuras;
    const std::vector<std::string> before = namesIn(figuras);

    Outcome bloqueada = vlum(print + " --out " + relatorio);
    EXPECT_EQ(bloqueada.status, 1);
    EXPECT_EQ(bloqueada.err, "--charts " + terceira + " não é um arquivo comum: nada será gravado nele.\n");
    Outcome semSaida = vlum(print + " > /dev/full");
    EXPECT_EQ(semSaida.status, 1);
    EXPECT_EQ(semSaida.err, "Não foi possível gravar a saída padrão: não há espaço livre no disco\n");
    EXPECT_EQ(ReadFile(relatorio), "anterior");
    EXPECT_EQ(ReadFile(primeira), "antiga");
    EXPECT_EQ(namesIn(figuras), before);
    EXPECT_EQ(namesIn(directory.Path()), (std::vector<std::string>{"figuras", "relatorio.txt"}));

    fs::remove(terceira);
    Outcome livre = vlum(print + " --out " + relatorio);
    ASSERT_EQ(livre.status, 0) << livre.err;
    EXPECT_NE(ReadFile(relatorio), "anterior");
    EXPECT_NE(ReadFile(primeira), "antiga");
    EXPECT_TRUE(fs::is_regular_file(terceira));
    for (const std::string& name : namesIn(figuras)) EXPECT_NE(name.front(), '.') << name;
}

// Another run removes an earlier picture (a preloaded hook) between this run's listing of the
// directory and its look at the picture: the name gone is none of this run's outputs, which
// the run writes as it would have.
TEST(HostCharts, APictureRemovedWhileTheRunLooksAtItIsNoOutput) {
    TestDatabase database{"lancamentos.sql"};
    TemporaryDirectory directory;
    const std::string figuras = directory / "figuras", grafico = "vLumOGLancamentoPorUsuario";
    fs::create_directory(figuras);
    const std::string removida = figuras + "/" + grafico + "-15.svg";
    std::ofstream(removida) << "antiga";
    const Outcome outcome = RunPrepared({"print", grafico, "--db", database.Path(), "-p", "pDataIni=01/03/2025", "-p",
                                         "pDataFim=31/03/2025", "-p", "pQuebra=1", "--charts", figuras},
                                        [&] {
                                            PreloadIntoVlum(VLUM_VANISHING_NAME);
                                            setenv("VLUM_TEST_VANISH", removida.c_str(), 1);
                                        });
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    std::vector<std::string> written;
    for (int n = 1; n <= 5; ++n) written.push_back(grafico + "-" + std::to_string(n) + ".svg");
    EXPECT_EQ(namesIn(figuras), written);
}

// The pictures an earlier run of the definition left above this run's number go in the same
// commit; nothing else in the directory does: not a picture of another definition or another
// spelling, not what is no regular file; the database named as a picture stops the run first.
// A run of the definition that draws no picture removes every picture of it.
TEST(HostCharts, AnEarlierRunsPicturesAboveThisRunsGoAndNothingElse) {
    TestDatabase fixture{"lancamentos.sql"};
    TemporaryDirectory directory;
    const std::string figuras = directory / "figuras";
    fs::create_directory(figuras);
    const auto figura = [&](const std::string& definition, const std::string& n) {
        return figuras + "/" + definition + "-" + n + ".svg";
    };
    const std::string grafico = "vLumOGLancamentoPorUsuario", lista = "vLumORDepartamentoCustoEscritFixo";
    for (int n = 1; n <= 8; ++n) std::ofstream(figura(grafico, std::to_string(n))) << "antiga";
    for (const std::string& outra : {figura(grafico, "07"), figura(grafico, "0"), figura(grafico, "6") + ".bak",
                                     figura("vLumOGTarefaConcluida", "6"), figura(lista, "x")})
        std::ofstream(outra) << "outra";
    std::ofstream(directory / "fora.txt") << "fora";
    fs::create_symlink(directory / "fora.txt", figura(grafico, "9"));
    fs::create_directory(figura(grafico, "10"));
    const auto names = [&] { return namesIn(figuras); };
    const std::string periodo = " -p pDataIni=01/03/2025 -p pDataFim=31/03/2025 -p pQuebra=1 --charts " + figuras;

    // The database under a picture's name, or a hard link to it under one, stops the run before
    // anything is written or removed, whatever the picture's number.
    const std::string banco = directory / "base.db";
    fs::copy_file(fixture.Path(), banco);
    const std::string antes = ReadFile(banco);
    const std::vector<std::string> antigas = names();
    for (const char* n : {"12", "11"}) {
        const std::string nome = figura(grafico, n);
        fs::create_hard_link(banco, nome);
        Outcome recusa = vlum("print " + grafico + " --db " + (n == std::string("11") ? nome : banco) + periodo);
        EXPECT_EQ(recusa.status, 1);
        EXPECT_NE(recusa.err.find(nome + " é o próprio banco de dados"), std::string::npos) << recusa.err;
        fs::remove(nome);
    }
    EXPECT_EQ(names(), antigas);
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(ReadFile(figura(grafico, std::to_string(n))), "antiga");

    Outcome cinco = vlum("print " + grafico + " --db " + banco + periodo);
    ASSERT_EQ(cinco.status, 0) << cinco.err;
    const std::vector<std::string> outras = {
        grafico + "-0.svg", grafico + "-07.svg", grafico + "-10.svg", grafico + "-6.svg.bak", grafico + "-9.svg", lista + "-x.svg", "vLumOGTarefaConcluida-6.svg"};
    std::vector<std::string> depois = outras;
    for (int n = 1; n <= 5; ++n) depois.push_back(grafico + "-" + std::to_string(n) + ".svg");
    std::sort(depois.begin(), depois.end());
    EXPECT_EQ(names(), depois);
    for (int n = 1; n <= 5; ++n) EXPECT_NE(ReadFile(figura(grafico, std::to_string(n))), "antiga");
    EXPECT_EQ(ReadFile(directory / "fora.txt"), "fora");
    EXPECT_EQ(ReadFile(banco), antes);

    std::ofstream(figura(lista, "1")) << "antiga";
    std::ofstream(figura(lista, "2")) << "antiga";
    Outcome nenhuma = vlum("print " + lista + " --db " + banco + " -p pData=01/03/2025 --charts " + figuras);
    ASSERT_EQ(nenhuma.status, 0) << nenhuma.err;
    EXPECT_EQ(names(), depois);
    EXPECT_EQ(ReadFile(banco), antes);
}

// Another program exchanges the database with an earlier picture just before the run sets the
// picture aside to remove it (a preloaded hook): what was set aside is the database, put back
// under the picture's name, and the run fails, every file as it was.
TEST(HostCharts, AnEarlierPictureThatBecameTheDatabaseIsPutBackAndTheRunFails) {
    TestDatabase fixture{"lancamentos.sql"};
    TemporaryDirectory directory;
    const std::string grafico = "vLumOGLancamentoPorUsuario";  // draws five pictures
    const std::string banco = directory / "base.db", setima = directory / (grafico + "-7.svg");
    fs::copy_file(fixture.Path(), banco);
    std::ofstream(setima) << "antiga";
    struct stat base {};
    ASSERT_EQ(stat(banco.c_str(), &base), 0);
    Outcome outcome = RunPrepared({"print", grafico, "--db", banco, "-p", "pDataIni=01/03/2025", "-p", "pDataFim=31/03/2025",
                                   "-p", "pQuebra=1", "--charts", directory.Path()},
                                  [&] { ExchangeInVlum(setima, banco, "rename"); });
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, "Não foi possível remover --charts " + setima +
                               ": o arquivo em seu lugar passou a ser o banco de dados ou um de seus arquivos\n");
    EXPECT_EQ(namesOf(directory.Path(), base), std::vector<std::string>{grafico + "-7.svg"});
    EXPECT_EQ(ReadFile(banco), "antiga");
    EXPECT_EQ(namesIn(directory.Path()), (std::vector<std::string>{"base.db", grafico + "-7.svg"}));
}

// A commit that fails part-way, at a picture it cannot replace or at an earlier picture it cannot
// remove (an immutable file), puts every file back: the report's output and each picture hold what
// they held with their permissions, the picture that did not exist is not there, the earlier
// picture to remove stays. Once the file can change, the same run replaces and removes them all.
// On every file system: where it exchanges two names, where it does not, where it makes no links.
TEST(HostCharts, ACommitThatFailsPartWayPutsEveryFileBack) {
    TestDatabase database{"lancamentos.sql"};
    const std::string grafico = "vLumOGLancamentoPorUsuario";  // draws five pictures
    struct Case {
        int blocked;          // the picture made immutable
        std::string failure;  // what could not be done to it
    };
    for (const FileSystem& fileSystem : kFileSystems)
    for (const Case& blocked : {Case{3, "gravar"}, Case{7, "remover"}}) {
        SCOPED_TRACE(std::to_string(blocked.blocked) + " " + fileSystem.name);
        TemporaryDirectory directory;
        const std::string figuras = directory / "figuras", relatorio = directory / "relatorio.txt";
        fs::create_directory(figuras);
        const auto figura = [&](int n) { return figuras + "/" + grafico + "-" + std::to_string(n) + ".svg"; };
        std::ofstream(relatorio) << "anterior";
        fs::permissions(relatorio, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        const int earlier[] = {1, 3, 4, 5, 6, 7};  // no picture 2; 6 and 7 above this run's
        for (int n : earlier) std::ofstream(figura(n)) << "antiga " << n;
        std::optional<Immutable> immutable(std::in_place, figura(blocked.blocked));
        if (!immutable->Made()) GTEST_SKIP() << "no file can be made immutable here";
        const std::vector<std::string> before = namesIn(figuras);
        const auto print = [&] {
            return RunPrepared({"print", grafico, "--db", database.Path(), "-p", "pDataIni=01/03/2025", "-p",
                                "pDataFim=31/03/2025", "-p", "pQuebra=1", "--charts", figuras, "--out", relatorio},
                               [&] { RefuseCalls(fileSystem.refused); });
        };

        Outcome falha = print();
        EXPECT_EQ(falha.status, 1);
        EXPECT_EQ(falha.err, "Não foi possível " + blocked.failure + " --charts " + figura(blocked.blocked) +
                                 ": operação não permitida\n");
        EXPECT_EQ(ReadFile(relatorio), "anterior");
        EXPECT_EQ(fs::status(relatorio).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        for (int n : earlier) EXPECT_EQ(ReadFile(figura(n)), "antiga " + std::to_string(n));
        EXPECT_EQ(namesIn(figuras), before);
        EXPECT_EQ(namesIn(directory.Path()), (std::vector<std::string>{"figuras", "relatorio.txt"}));

        immutable.reset();
        Outcome livre = print();
        ASSERT_EQ(livre.status, 0) << livre.err;
        EXPECT_EQ(livre.err, "");
        EXPECT_NE(ReadFile(relatorio), "anterior");
        std::vector<std::string> written;
        for (int n = 1; n <= 5; ++n) {
            EXPECT_NE(ReadFile(figura(n)).find("<svg"), std::string::npos) << n;
            written.push_back(fs::path(figura(n)).filename().string());
        }
        EXPECT_EQ(namesIn(figuras), written);
        EXPECT_EQ(namesIn(directory.Path()), (std::vector<std::string>{"figuras", "relatorio.txt"}));
    }
}

// The demo database takes its new name on every file system, and refuses a name taken meanwhile
// on each.
TEST(HostDemoDb, IsWrittenOnEveryFileSystem) {
    for (const FileSystem& fileSystem : kFileSystems) {
        SCOPED_TRACE(fileSystem.name);
        TemporaryDirectory directory;
        const auto demoDb = [&] { return RunPrepared({"demo-db", directory / "demo.db"}, [&] { RefuseCalls(fileSystem.refused); }); };
        Outcome novo = demoDb();
        ASSERT_EQ(novo.status, 0) << novo.err;
        EXPECT_EQ(ReadFile(directory / "demo.db").substr(0, 15), "SQLite format 3");
        Outcome existente = demoDb();
        EXPECT_EQ(existente.status, 1);
        EXPECT_EQ(existente.err, "Arquivo já existe: " + (directory / "demo.db") + "\n");
        EXPECT_EQ(namesIn(directory.Path()), std::vector<std::string>{"demo.db"});
    }
}

// Where old files cannot be removed (a share that refuses it, a failing disk), a replacement still
// ends at once: the output is whole and the run succeeds, naming the old file left behind.
TEST(HostOutputs, AnOldFileThatCannotBeRemovedIsNamedAndTheRunSucceeds) {
    TestDatabase database{"custos.sql"};
    for (const auto& [refused, reason] : {std::pair{RefusedCalls{EINVAL, 0, EACCES}, std::string("sem permissão")},
                                          std::pair{RefusedCalls{EINVAL, EPERM, EIO}, std::string("erro de entrada e saída no disco")},
                                          std::pair{RefusedCalls{0, 0, EACCES}, std::string("sem permissão")}}) {
        SCOPED_TRACE(reason);
        TemporaryDirectory directory;
        const std::string relatorio = directory / "relatorio.txt";
        std::ofstream(relatorio) << "anterior";
        Outcome outcome = RunPrepared({"print", "vLumORDepartamentoCustoEscritFixo", "--db", database.Path(),
                                       "-p", "pData=01/03/2025", "--out", relatorio},
                                      [&] {
                                          const struct rlimit seconds {5, 5};  // a run that never ends is killed
                                          setrlimit(RLIMIT_CPU, &seconds);
                                          RefuseCalls(refused);
                                      });
        ASSERT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_NE(ReadFile(relatorio).find("Departamento por Custos Fixos Escritório"), std::string::npos);
        std::vector<std::string> names = namesIn(directory.Path());
        ASSERT_EQ(names.size(), 2u);
        EXPECT_EQ(names[1], "relatorio.txt");
        EXPECT_EQ(ReadFile(directory / names[0]), "anterior");
        EXPECT_EQ(outcome.err, "Não foi possível remover o arquivo anterior " + (directory / names[0]) + ": " + reason + "\n");
    }
}

// The old file left behind is named as every message names a path: a control character of the
// folder's name shown as "?", never reaching the terminal.
TEST(HostOutputs, AnOldFileLeftIsNamedWithoutItsControlCharacters) {
    TestDatabase database{"custos.sql"};
    TemporaryDirectory directory;
    const std::string pasta = directory / "velho\x1b[2J";
    fs::create_directory(pasta);
    const std::string relatorio = pasta + "/relatorio.txt";
    std::ofstream(relatorio) << "anterior";
    Outcome outcome = RunPrepared({"print", "vLumORDepartamentoCustoEscritFixo", "--db", database.Path(), "-p",
                                   "pData=01/03/2025", "--out", relatorio},
                                  [] { RefuseCalls({0, 0, EACCES}); });
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const std::vector<std::string> names = namesIn(pasta);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(outcome.err, "Não foi possível remover o arquivo anterior " + (directory / "velho?[2J/") + names[0] +
                               ": sem permissão\n");
}

// A run whose commit fails where nothing can be renamed or removed (an append-only directory)
// names every temporary file it made and could not remove.
TEST(HostCharts, AFailedRunNamesTheTemporaryFilesItCouldNotRemove) {
    TestDatabase database{"lancamentos.sql"};
    TemporaryDirectory directory;
    const std::string relatorio = directory / "relatorio.txt";
    Outcome outcome = RunPrepared({"print", "vLumOGLancamentoPorUsuario", "--db", database.Path(), "-p", "pDataIni=01/03/2025",
                                   "-p", "pDataFim=31/03/2025", "-p", "pQuebra=1", "--charts", directory.Path(), "--out", relatorio},
                                  [] { RefuseCalls({EPERM, 0, EPERM}); });
    EXPECT_EQ(outcome.status, 1);
    const std::vector<std::string> left = namesIn(directory.Path());
    EXPECT_EQ(left.size(), 6u);  // the report's and five pictures'
    std::string expected = "Não foi possível gravar --out " + relatorio + ": operação não permitida\n";
    EXPECT_EQ(outcome.err.substr(0, expected.size()), expected);
    for (const std::string& name : left)
        expected += "Não foi possível remover o arquivo temporário " + (directory / name) + ": operação não permitida\n";
    EXPECT_EQ(outcome.err.size(), expected.size()) << outcome.err;
    for (const std::string& name : left)
        EXPECT_NE(outcome.err.find("temporário " + (directory / name) + ": operação não permitida\n"), std::string::npos) << name;
}

class HostDemoOutputs : public DemoDatabaseSuite {};

// Past ten, the temporary files a failed run could not remove are counted in their folder, after
// the failure: whether its commit failed (nothing can be renamed) or the run failed before it (the
// folder cannot be locked).
TEST_F(HostDemoOutputs, PastTenTheTemporaryFilesLeftAreCountedInTheirFolder) {
    const std::vector<std::pair<RefusedCalls, std::function<std::string(const TemporaryDirectory&)>>> cases = {
        {{EPERM, 0, EPERM},
         [](const TemporaryDirectory& directory) {
             return "Não foi possível gravar --out " + (directory / "relatorio.txt") + ": operação não permitida";
         }},
        {{0, 0, EACCES, ENOLCK},
         [](const TemporaryDirectory& directory) {
             return "Não foi possível bloquear o diretório " + directory.Path() + ": o sistema de arquivos não oferece bloqueios";
         }},
    };
    for (const auto& [refused, failure] : cases) {
        TemporaryDirectory directory;
        Outcome outcome = RunPrepared({"print", "vLumOGLancamentoPorUsuario", "--db", path_, "-p", "pDataIni=01/01/2025", "-p",
                                       "pDataFim=31/12/2025", "-p", "pCodigoEmpresa=1-2", "--charts", directory.Path(),
                                       "--out", directory / "relatorio.txt"},
                                      [&] { RefuseCalls(refused); });
        EXPECT_EQ(outcome.status, 1);
        const size_t left = namesIn(directory.Path()).size();
        EXPECT_GT(left, 10u);
        EXPECT_EQ(outcome.err, failure(directory) + "\nNão foi possível remover " + std::to_string(left) +
                                   " arquivos temporários (.vlum.XXXXXX) em " + directory.Path() + "\n");
    }
}

// Another program exchanges the database with the report's name just before the run's own
// exchange and back just after it (a preloaded hook): the run finds it displaced the database and
// fails, and the temporary name the database's file ends under is left and named on a line of its
// own, though the temporary files left past ten are only counted.
TEST_F(HostDemoOutputs, TheTemporaryNameTheDatabaseEndsUnderIsLeftAndNamed) {
    for (const RefusedCalls& refused : {RefusedCalls{}, RefusedCalls{0, 0, EACCES}}) {
        SCOPED_TRACE(refused.unlink);
        TemporaryDirectory directory;
        const std::string banco = directory / "base.db", relatorio = directory / "relatorio.txt";
        fs::copy_file(path_, banco);
        std::ofstream(relatorio) << "anterior";
        struct stat base {};
        ASSERT_EQ(stat(banco.c_str(), &base), 0);
        Outcome outcome = RunPrepared({"print", "vLumOGLancamentoPorUsuario", "--db", banco, "-p", "pDataIni=01/01/2025", "-p",
                                       "pDataFim=31/12/2025", "-p", "pCodigoEmpresa=1-2", "--charts", directory.Path(),
                                       "--out", relatorio},
                                      [&] {
                                          RefuseCalls(refused);
                                          ExchangeInVlum(relatorio, banco, "exchange");
                                      });
        EXPECT_EQ(outcome.status, 1);
        const std::vector<std::string> held = namesOf(directory.Path(), base);
        ASSERT_EQ(held.size(), 1u) << outcome.err;
        std::string expected = "Não foi possível gravar --out " + relatorio +
                               ": o arquivo em seu lugar passou a ser o banco de dados ou um de seus arquivos\n"
                               "Não foi possível remover o arquivo temporário " + (directory / held[0]) +
                               ": o nome agora é do banco de dados ou de um de seus arquivos, que ficou nele\n";
        const size_t left = namesIn(directory.Path()).size() - 3;  // not base.db, relatorio.txt, held[0]
        if (refused.unlink != 0)
            expected += "Não foi possível remover " + std::to_string(left) + " arquivos temporários (.vlum.XXXXXX) em " +
                        directory.Path() + "\n";
        else
            EXPECT_EQ(left, 0u);
        EXPECT_EQ(outcome.err, expected);
        EXPECT_EQ(ReadFile(relatorio), "anterior");
    }
}

// The removal of an earlier run's pictures spares every file the run writes, though it became
// one of those pictures while the run went on: the files behind standard output and standard
// error (hard links) and the target a picture is written through (a link).
TEST(HostCharts, TheEarlierPicturesRemovedAreNoneOfTheFilesTheRunWrites) {
    TestDatabase database{"lancamentos.sql"};
    TemporaryDirectory directory;
    const std::string grafico = "vLumOGLancamentoPorUsuario";  // draws five pictures
    const std::string figuras = directory / "figuras", saida = directory / "saida.txt", erros = directory / "erros.txt",
                      rastreio = directory / "rastreio";
    fs::create_directory(figuras);
    const auto figura = [&](int n) { return figuras + "/" + grafico + "-" + std::to_string(n) + ".svg"; };
    for (int n : {1, 8}) std::ofstream(figura(n)) << "antiga";
    ASSERT_EQ(mkfifo(rastreio.c_str(), 0600), 0);
    const pid_t child = StartVlum(
        {"print", grafico, "--db", database.Path(), "-p", "pDataIni=01/03/2025", "-p", "pDataFim=31/03/2025", "-p",
         "pQuebra=1", "--charts", figuras, "--out", directory / "relatorio.txt"},
        rastreio, [&] { dup2(open(saida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDOUT_FILENO); }, erros);
    // Its outputs checked, the run waits on its SQL trace, a FIFO nobody reads yet.
    ASSERT_TRUE(Appears(directory.Path(), ".vlum."));
    fs::create_hard_link(saida, figura(6));
    fs::create_hard_link(erros, figura(7));
    fs::remove(figura(1));
    fs::create_symlink(grafico + "-8.svg", figura(1));
    std::ifstream trace(rastreio);
    const std::string lines{std::istreambuf_iterator<char>(trace), std::istreambuf_iterator<char>()};
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << ReadFile(erros);
    EXPECT_NE(lines, "");
    EXPECT_TRUE(fs::equivalent(figura(6), saida));
    EXPECT_TRUE(fs::equivalent(figura(7), erros));
    EXPECT_TRUE(fs::is_symlink(figura(1)));
    EXPECT_NE(ReadFile(figura(8)).find("<svg"), std::string::npos);
}
