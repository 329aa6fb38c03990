// The three hours summaries as a user runs them: `vlum print` on the demo database in both
// formats, and `vlum dialog` for the reports' DoParamChange.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "host/PluginDirectory.h"
#include "tests/support/DemoDatabaseSuite.h"
#include "tests/support/Golden.h"
#include "tests/support/ScratchPath.h"
#include "tests/support/TestDatabase.h"

namespace {

// Result of one vlum run: status is the exit code, or -1 when the process did not exit normally
// (WIFEXITED false, as when a signal ends it); out holds standard output and err standard error.
struct Saida {
    int status;
    std::string out;
    std::string err;
};

// Runs vlum from the program directory through the shell. Standard output comes back through the
// pipe, and standard error goes to a scratch file that is read only after pclose has waited for
// the process, then removed. Every call uses the same scratch name, so calls must not overlap.
// Arguments reach the shell as written, so a value holding ';' must be quoted by the caller.
Saida Vlum(const std::string& argumentos) {
    const std::string arquivoErro = ScratchPath("horas.err");
    const std::string comando = ProgramDirectory() + "/vlum " + argumentos + " 2>" + arquivoErro;
    Saida saida{};
    FILE* pipe = popen(comando.c_str(), "r");
    char buffer[4096];
    size_t lidos;
    while ((lidos = fread(buffer, 1, sizeof buffer, pipe)) > 0) saida.out.append(buffer, lidos);
    const int status = pclose(pipe);
    // pclose returns a wait status rather than the exit code, so WEXITSTATUS pulls the code out of
    // it.
    saida.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    saida.err = ReadFile(arquivoErro);
    std::filesystem::remove(arquivoErro);
    return saida;
}

// True when trecho occurs anywhere in texto; an empty trecho always matches.
bool Contem(const std::string& texto, const std::string& trecho) { return texto.find(trecho) != std::string::npos; }

}  // namespace

// Each print is made against the demo database whose path, path_, comes from the suite base and is
// passed to vlum as --db.
class HoursSummariesOnTheDemoDatabase : public DemoDatabaseSuite {
protected:
    // Prints in both formats; each must succeed and the transcript must be JSON lines.
    static std::pair<Saida, Saida> ImprimirNosDoisFormatos(const std::string& plugin, const std::string& parametros) {
        const std::string base = "print " + plugin + " --db " + path_ + " " + parametros;
        Saida texto = Vlum(base + " --format text");
        // EXPECT rather than ASSERT, so the transcript run still happens after a failed text run;
        // standard error is shown on failure.
        EXPECT_EQ(texto.status, 0) << texto.err;
        Saida transcricao = Vlum(base + " --format transcript");
        EXPECT_EQ(transcricao.status, 0) << transcricao.err;
        size_t linhas = 0;
        // Splits standard output at each '\n' and parses each piece as JSON. A final newline ends
        // the loop without an extra empty piece, but a blank line in the middle parses "" and
        // fails. Without a final newline, find gives npos and substr takes the rest.
        for (size_t inicio = 0; inicio < transcricao.out.size();) {
            const size_t fim = transcricao.out.find('\n', inicio);
            EXPECT_NO_THROW(nlohmann::json::parse(transcricao.out.substr(inicio, fim - inicio)));
            ++linhas;
            inicio = fim == std::string::npos ? transcricao.out.size() : fim + 1;
        }
        // Lines are counted as well as parsed, so a transcript of ten lines or fewer fails even if
        // every line is valid JSON.
        EXPECT_GT(linhas, 10u);
        return {texto, transcricao};
    }
};

// Over 2025 with pQuebra=3, the text is expected to carry month columns from Jan/25 to Dez/25 and
// the company and office totals. Notices about companies without a profit margin go to standard
// error, never to standard output, and in the transcript they become JSON messages of kind 4 on
// standard error.
TEST_F(HoursSummariesOnTheDemoDatabase, MonthlySummaryPrints) {
    const auto [texto, transcricao] = ImprimirNosDoisFormatos(
        "vLumORResumHoraEmpresaDptoAtividadeUsuario",
        "-p pDataIni=01/01/2025 -p pDataFim=31/12/2025 -p pQuebra=3 -p pTipo=3 -p pRateioHoras=3");
    EXPECT_TRUE(Contem(texto.out, "Jan/25")) << texto.out.substr(0, 2000);
    EXPECT_TRUE(Contem(texto.out, "Dez/25"));
    EXPECT_TRUE(Contem(texto.out, "**Total Panificadora Pão Dourado Ltda"));
    EXPECT_TRUE(Contem(texto.out, "Total Escritório"));
    EXPECT_TRUE(Contem(texto.err, "Informação: Empresa: 0013 - Imobiliária Casa Nova Ltda - Sem margem de lucro configurada"));
    EXPECT_TRUE(Contem(texto.err, "Informação: Empresa: 0017 - Papelaria e Livraria Saber Ltda - Sem margem de lucro configurada"));
    EXPECT_FALSE(Contem(texto.out, "Sem margem de lucro"));
    EXPECT_FALSE(Contem(texto.out, "\n0017 - Papelaria"));  // rule 3 lists only companies with a configuration
    EXPECT_TRUE(Contem(transcricao.out, "\"R02\":\"Empresa / Departamento / Usuário\""));
    EXPECT_TRUE(Contem(transcricao.err, "{\"message\":{\"kind\":4,\"text\":\"Empresa: 0013 - Imobiliária Casa Nova Ltda"));
    EXPECT_FALSE(Contem(transcricao.out, "\"message\""));
}

TEST_F(HoursSummariesOnTheDemoDatabase, HoursPerUserCompanyAndActivityPrint) {
    const auto [texto, transcricao] = ImprimirNosDoisFormatos(
        "vLumORResumHoraUsuarioEmpresaAtividade", "-p pDataIni=01/03/2025 -p pDataFim=31/03/2025 -p pTotalizar=1");
    EXPECT_TRUE(Contem(texto.out, "Resumo de Horas por Usuário/Empresa/Atividade - Período: 01/03/2025 a 31/03/2025"));
    EXPECT_TRUE(Contem(texto.out, "Empresa: 0000 - Geral"));
    EXPECT_TRUE(Contem(texto.out, "Total de Horas do Escritório: "));
    EXPECT_TRUE(Contem(transcricao.out, "\"RC3\":\"Departamento\""));
    // Second print without dates. The single quotes let the shell pass "0;5" whole instead of
    // ending the command at ';'. With only companies 0 and 5, Supermercado appears and
    // Panificadora does not; `_` drops the transcript.
    const auto [porEmpresa, _] = ImprimirNosDoisFormatos("vLumORResumHoraUsuarioEmpresaAtividade",
                                                         "-p 'pCodigoEmpresa=0;5' -p pOrdenarEmpresa=3");
    EXPECT_TRUE(Contem(porEmpresa.out, "Supermercado Boa Compra Ltda"));
    EXPECT_FALSE(Contem(porEmpresa.out, "Panificadora"));
}

TEST_F(HoursSummariesOnTheDemoDatabase, HoursPerUserDepartmentAndActivityPrint) {
    const auto [texto, transcricao] = ImprimirNosDoisFormatos("vLumORResumHoraUsuarioDptoAtividade",
                                                              "-p pDataIni=01/03/2025 -p pDataFim=31/03/2025");
    EXPECT_TRUE(Contem(texto.out, "Usuário: 0001 - Márcia Helena Duarte"));
    EXPECT_TRUE(Contem(texto.out, "Departamento: 0000 - Geral"));
    EXPECT_TRUE(Contem(texto.out, "Total de Horas do Usuário no Departamento: "));
    // The transcript must hold progress events besides the sections.
    EXPECT_TRUE(Contem(transcricao.out, "\"progress\""));
}

// The dialog's DoParamChange: pQuebra 1 makes pTipo optional, disabled and 1; another value
// makes it required and enabled. pTotalizar "1" enables the order of activities, "2" the order
// of companies, anything else neither. The variant's DoParamChange does nothing.
TEST(HoursSummariesDialog, ParameterChangesThroughVlumDialog) {
    const std::vector<std::pair<std::string, std::string>> casos = {
        {"vLumORResumHoraEmpresaDptoAtividadeUsuario", "-p pTipo=3 -p pQuebra=1"},
        {"vLumORResumHoraEmpresaDptoAtividadeUsuario", "-p pTipo=3 -p pQuebra=1 -p pQuebra=2"},
        {"vLumORResumHoraEmpresaDptoAtividadeUsuario", "-p pQuebra=4 -p pTipo=2"},
        {"vLumORResumHoraEmpresaDptoAtividadeUsuario", "-p pTipo=2"},
        {"vLumORResumHoraUsuarioEmpresaAtividade", "-p pTotalizar=1"},
        {"vLumORResumHoraUsuarioEmpresaAtividade", "-p pTotalizar=2"},
        {"vLumORResumHoraUsuarioEmpresaAtividade", "-p pTotalizar=3"},
        {"vLumORResumHoraUsuarioEmpresaAtividade", "-p pTotalizar=1 -p pTotalizar="},
        {"vLumORResumHoraUsuarioDptoAtividade", "-p pDataIni=01/03/2025"},
    };
    // Output is grouped per plug-in: the map keys by plug-in name, and within a plug-in the runs
    // stay in case order, each after its own "$ vlum dialog ..." line. One golden file per plug-in
    // therefore holds all of its cases.
    std::map<std::string, std::string> porPlugin;
    for (const auto& [plugin, argumentos] : casos) {
        Saida saida = Vlum("dialog " + plugin + " " + argumentos);
        EXPECT_EQ(saida.status, 0) << saida.err;
        porPlugin[plugin] += "$ vlum dialog " + plugin + " " + argumentos + "\n" + saida.out;
    }
    for (const auto& [plugin, texto] : porPlugin) ExpectMatchesGolden("statistics/" + plugin + "/golden/dialogo.txt", texto);

    // Single cases are run again so the key lines are checked directly, apart from the golden
    // file. With pQuebra=1, pTipo reads 1 even though 3 was given, and it is neither required nor
    // enabled.
    const std::string quebra1 = Vlum("dialog vLumORResumHoraEmpresaDptoAtividadeUsuario -p pTipo=3 -p pQuebra=1").out;
    EXPECT_TRUE(Contem(quebra1, "pTipo=1 obrigatório=não habilitado=não\n")) << quebra1;
    // pQuebra=2 with no pTipo given: pTipo shows 1, required and enabled.
    const std::string quebra2 = Vlum("dialog vLumORResumHoraEmpresaDptoAtividadeUsuario -p pQuebra=2").out;
    EXPECT_TRUE(Contem(quebra2, "pTipo=1 obrigatório=sim habilitado=sim\n")) << quebra2;
    // pTotalizar=1 enables the order of activities and leaves the order of companies disabled.
    const std::string totalizar1 = Vlum("dialog vLumORResumHoraUsuarioEmpresaAtividade -p pTotalizar=1").out;
    EXPECT_TRUE(Contem(totalizar1, "pOrdenarAtividade=1 obrigatório=não habilitado=sim\n")) << totalizar1;
    EXPECT_TRUE(Contem(totalizar1, "pOrdenarEmpresa=1 obrigatório=não habilitado=não\n")) << totalizar1;
}
