// The task movement summaries and lists on the demo database: their totals against counts
// computed with SQL, and the host prints all of them in both formats and layouts.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "host/PluginDirectory.h"
#include "host/ReportRun.h"
#include "tests/support/DemoDatabaseSuite.h"
#include "tests/support/ScratchPath.h"
#include "tests/support/TestDatabase.h"

namespace {

// The whole of 2025, written day first for the report; it is the same span as the '2025-01-01' to
// '2025-12-31' filters in the SQL below.
const ParameterValues kAno = {{"pDataIni", "01/01/2025"}, {"pDataFim", "31/12/2025"}};

// Returns the text of the first pair with the given name, or an empty string when there is none,
// so a missing print parameter fails the comparison with a count.
std::string valor(const TkpxPairs& pares, const std::string& nome) {
    for (const auto& [chave, texto] : pares)
        if (chave == nome) return texto;
    return "";
}

// Loads the plugin library and the definition that share one name, then prints with the given
// parameters.
PrintedReport imprimir(const std::string& plugin, ParameterValues parametros) {
    PluginLibrary biblioteca(PluginPath(DefaultPluginDirectory(), plugin));
    return PrintReport(biblioteca, ReportDefinition::Load(DefinitionPath(plugin)), parametros);
}

// Reads the first column of the current row as a 64-bit integer, so the query must return exactly
// one row.
int64_t contar(const std::string& sql) {
    Nutildb::TnSQLDataSet resultado = Nutildb::ExecutarSQL(sql);
    return resultado->Fields(0)->AsLargeInt();
}

}  // namespace

class TaskMovementDemo : public DemoDatabaseSuite {};

TEST_F(TaskMovementDemo, OfficeTotalsAreTheCompaniesPerTaskAndSituation) {
    // The inner query counts distinct companies per task and the outer query sums them. A company
    // counts once per task within each situation, so a company with both a done and a not-done
    // movement of one task adds one to each total.
    const std::string porTarefa =
        "select sum(N) from (select count(distinct CODIGOEMPRESA) as N from MOVIMENTOTAREFA where DATATAREFA between "
        "'2025-01-01' and '2025-12-31' and ";
    const int64_t feitas = contar(porTarefa + "SITUACTAREFA = 1 group by CODIGOTAREFA)");
    // coalesce turns a missing situation into 0, so every value other than 1, null included,
    // counts as not done.
    const int64_t naoFeitas = contar(porTarefa + "coalesce(SITUACTAREFA, 0) <> 1 group by CODIGOTAREFA)");
    // Both totals must be positive, so the test cannot pass with two zero totals.
    ASSERT_GT(feitas, 0);
    ASSERT_GT(naoFeitas, 0);
    for (const std::string layout : {"0", "1"}) {
        ParameterValues parametros = kAno;
        parametros.emplace_back("oStep_1", layout);
        PrintedReport impresso = imprimir("vLumORTarefaMovimResumo", parametros);
        const auto& eventos = impresso.Report->Events();
        // The totals section must be the last event printed. get_if gives null when that event is
        // not a section print, and the assertion checks for that before it reads Section.
        const auto* totais = std::get_if<TkpxSectionPrinted>(&eventos.back());
        ASSERT_TRUE(totais && totais->Section == 9);
        EXPECT_EQ(valor(totais->Params, "RD11"), std::to_string(feitas)) << layout;
        EXPECT_EQ(valor(totais->Params, "RD12"), std::to_string(naoFeitas)) << layout;
        // RD13 is expected to be the sum of the two totals, for example 4 + 4 = 8.
        EXPECT_EQ(valor(totais->Params, "RD13"), std::to_string(feitas + naoFeitas)) << layout;
    }
}

TEST_F(TaskMovementDemo, EveryCompanyGroupCountsItsMovements) {
    std::vector<std::string> esperado;
    // One count per company and establishment, in the order the report prints its groups.
    Nutildb::TnSQLDataSet grupos = Nutildb::ExecutarSQL(
        "select count(*) from MOVIMENTOTAREFA where DATATAREFA between '2025-01-01' and '2025-12-31' group by "
        "CODIGOEMPRESA, CODIGOESTAB order by CODIGOEMPRESA, CODIGOESTAB");
    for (grupos->First(); !grupos->Eof(); grupos->Next())
        esperado.push_back("Quantidade de Tarefas: " + grupos->Fields(0)->AsString());
    ASSERT_GT(esperado.size(), 20u);
    for (const std::string layout : {"0", "1"}) {
        ParameterValues parametros = kAno;
        parametros.emplace_back("oStep_1", layout);
        PrintedReport impresso = imprimir("vLumORTarefaMovimAnalporEmp", parametros);
        std::vector<std::string> impressos;
        // The section 11 captions are collected in print order, and the whole vector is compared,
        // so a missing, extra or reordered group fails.
        for (const TkpxEvent& evento : impresso.Report->Events())
            if (const auto* secao = std::get_if<TkpxSectionPrinted>(&evento); secao && secao->Section == 11)
                impressos.push_back(valor(secao->Captions, "qtdtrf"));
        EXPECT_EQ(impressos, esperado) << layout;
    }
}

TEST_F(TaskMovementDemo, HostPrintsEveryReportInBothFormatsAndLayouts) {
    const std::string saida =
        ScratchPath("tarefas-demo.out");
    // An empty option string prints with the plugin's defaults. --definition prints the plugin
    // through another definition.
    const std::vector<std::pair<std::string, std::string>> execucoes = {
        {"vLumORTarefaMovimResumo", "-p oStep_1=1"},
        {"vLumORTarefaMovimResumo", "-p oStep_1=0"},
        {"vLumORTarefaMovimResumoporUsuario", "-p oStep_1=1"},
        {"vLumORTarefaMovimResumoporUsuario", "-p oStep_1=0"},
        {"vLumORTarefaMovimAnalporEmp", "-p oStep_1=1"},
        {"vLumORTarefaMovimAnalporEmp", "-p oStep_1=0"},
        {"vLumORTarefaMovimentoAnalPorEmpUsuario", "-p oStep_1=1"},
        {"vLumORTarefaMovimentoAnalPorEmpUsuario", "--definition vLumORTarefaMovimentoAnalPorEmpUsuarioSimples"},
        {"vLumORTarefaMovimAnalporTrf", ""},
        {"vLumORTarefaMovimAnalPorTrfUsuario", ""},
    };
    for (const auto& [plugin, opcoes] : execucoes) {
        for (const std::string formato : {"text", "transcript"}) {
            // Every run covers March 2025 and writes to the same scratch file.
            const std::string comando = ProgramDirectory() + "/vlum print " + plugin + " --db " + path_ +
                                        " -p pDataIni=01/03/2025 -p pDataFim=31/03/2025 " + opcoes + " --format " +
                                        formato + " --out " + saida;
            const int status = std::system(comando.c_str());
            // The command must exit normally with status 0. A run killed by a signal also fails.
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << comando;
            const std::string impresso = ReadFile(saida);
            // Every layout heads its columns with "Sim" and prints March's due dates or counts.
            EXPECT_NE(impresso.find("Sim"), std::string::npos) << comando;
            // The size check only guards against empty or near-empty output.
            EXPECT_GT(impresso.size(), 1000u) << comando;
            // Removing the file makes each run read only what it wrote itself.
            std::filesystem::remove(saida);
        }
    }
}
