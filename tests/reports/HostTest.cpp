// The host program as a user runs it.

#include <gtest/gtest.h>

#include <filesystem>

#include "RunVlum.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/ScratchPath.h"

// Runs the vlum host through the shell and checks what a user sees: the exit status, standard
// output and standard error, and the report file. A successful `list` prints one line per plugin,
// made of its name, a tab, its class, a tab and its bracketed version. Usage mistakes exit with 2
// and print the "uso:" text. Conversion errors in a parameter exit with 1. `print` writes the
// rendered report to the --out path, and `dialog` prints one line per parameter with its value and
// states.
TEST(Host, ListsEveryPluginWithClassAndVersion) {
    Outcome listed = vlum("list");
    ASSERT_EQ(listed.status, 0) << listed.err;
    // Each expected line is searched for with its trailing newline, so a line that is only the
    // start of a longer one does not count; the order of the lines is not checked.
    for (const std::string line :
         {"vLumORAcompHorasTrabUsuarioMensal\tTvLumORAcompHorasTrabUsuarioMensal\t[versao: 1.0.0.0]",
          "vLumORAtivEmpresaDptoCustoEscrit\tTvLumORAtivEmpresaDptoCustoEscrit\t[versao: 1.0.0.0]",
          "vLumORCustoEscritEmpresaDpto\tTvLumORCustoEscritEmpresaDpto\t[versao: 1.0.0.0]",
          "vLumORCustoEscritFixoDepartamento\tTvLumORCustoEscritFixo\t[versao: 1.0.0.0]",
          "vLumORDepartamentoCustoEscritFixo\tTvLumORDepartamentoCustoEscritFixo\t[versao: 1.0.0.0]",
          "vLumORDptoEmpresaCustoEscrit\tTvLumORDptoEmpresaCustoEscrit\t[versao: 1.0.0.0]",
          "vLumOREmpresaDptoCustoEscrit\tTvLumOREmpresaDptoCustoEscrit\t[versao: 1.0.0.0]",
          "vLumORLancamentoPorUsuario\tTvLumORLancamentoPorUsuario\t[versao: 1.1.6.0]",
          "vLumORLancamentoPorUsuarioMensal\tTvLumORLancamentoPorUsuarioMensal\t[versao: 1.1.6.0]",
          "vLumORLancamentoPorUsuarioModulo\tTvLumORLancamentoPorUsuarioModulo\t[versao: 1.1.101.0]",
          "vLumORResumHoraEmpresaDptoAtividadeUsuario\tTvLumORResumHoraEmpresaDptoAtividadeUsuario\t[versao: 1.1.100.0]",
          "vLumORResumHoraUsuarioDptoAtividade\tTvLumORResumHoraUsuarioDptoAtividade\t[versao: 1.0.0.0]",
          "vLumORResumHoraUsuarioEmpresaAtividade\tTvLumRRResumHoraUsuarioEmpresaAtividade\t[versao: 1.0.0.0]",
          "vLumORTabelaCustos\tTvLumORTabelaCustos\t[versao: 1.1.99.0]"})
        EXPECT_NE(listed.out.find(line + "\n"), std::string::npos) << line;
}

TEST(Host, UsageErrorsExitWithTwo) {
    // Each string is a whole command line, and every one must give status 2 and the usage text,
    // whatever the mistake in it is.
    for (const std::string arguments : {"", "imprimir", "print vLumORDepartamentoCustoEscritFixo",
                                        "print x --db y --format pdf", "demo-db f --scale 0", "list -p"}) {
        Outcome outcome = vlum(arguments);
        EXPECT_EQ(outcome.status, 2) << arguments;
        EXPECT_NE(outcome.err.find("uso:"), std::string::npos) << arguments;
    }
}

// Each test gets a fresh database built from custos.sql and a scratch output path; TearDown
// removes that output so a file left by one test cannot satisfy or spoil the exists checks of the
// next.
class HostPrint : public ::testing::Test {
protected:
    TestDatabase database{"custos.sql"};
    std::string out = ScratchPath("out.txt");
    void TearDown() override { std::filesystem::remove(out); }
    // pData is pasted into the command unquoted, so the shell splits it into words: "''" reaches
    // vlum as an empty value, not as two quote characters.
    std::string print(const std::string& pData, const std::string& format) {
        return "print vLumORDepartamentoCustoEscritFixo --db " + database.Path() + " -p pData=" + pData +
               " --format " + format + " --out " + out;
    }
};

TEST_F(HostPrint, WritesTheRenderedReport) {
    Outcome outcome = vlum(print("01/03/2025", "transcript"));
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    std::string written = ReadFile(out);
    // The competence date 01/03/2025 shows in the title as 03/2025, and amounts are written with
    // '.' for thousands and ',' for decimals.
    EXPECT_NE(written.find("\"Departamento por Custos Fixos Escritório - 03/2025\""), std::string::npos);
    EXPECT_NE(written.find("\"Step_1.ValorCusto\":\"1.150,00\""), std::string::npos);
}

TEST_F(HostPrint, ConversionErrorReachesTheUserAndLeavesNoFile) {
    // "''" is an empty value and triggers the required-parameter message; "99/99/2025" is present
    // but not a date.
    for (const std::string pData : {"''", "99/99/2025"}) {
        Outcome outcome = vlum(print(pData, "text"));
        EXPECT_EQ(outcome.status, 1) << pData;
        EXPECT_NE(outcome.err.find(pData == "''" ? "pData (Competência): parâmetro obrigatório não informado"
                                                 : "pData (Competência): '99/99/2025' não é uma data válida"),
                  std::string::npos)
            << outcome.err;
        EXPECT_FALSE(std::filesystem::exists(out));
        // Neither the report nor a ".tmp" file next to it may be left behind after a failed run.
        EXPECT_FALSE(std::filesystem::exists(out + ".tmp"));
    }
}

TEST_F(HostPrint, UnknownParameterIsAUsageError) {
    // The otherwise valid command gets one parameter the report does not declare, which must be
    // refused before anything is written.
    Outcome outcome = vlum(print("01/03/2025", "text") + " -p pNada=1");
    EXPECT_EQ(outcome.status, 2);
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_NE(outcome.err.find("pNada"), std::string::npos);
}

TEST(HostDialog, ShowsEveryParameterWithItsStates) {
    Outcome outcome = vlum("dialog vLumORCustoEscritEmpresaDpto -p pDataIni=01/03/2025");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    // Only pDataIni is given, so pDataFim is printed with an empty value; both are required and
    // enabled.
    EXPECT_EQ(outcome.out,
              "pDataIni=01/03/2025 obrigatório=sim habilitado=sim\n"
              "pDataFim= obrigatório=sim habilitado=sim\n");
}
