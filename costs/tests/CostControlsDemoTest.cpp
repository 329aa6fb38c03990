// The cost controls and the classification listing on the demo database: the module totals
// of the module report and the grand total of the analytic company report against the entry
// counts summed with SQL, and all five printed by the host in both formats.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "host/PluginDirectory.h"
#include "host/ReportRun.h"
#include "platform/office/Vlumsfuncoes_u.h"
#include "tests/support/DemoDatabaseSuite.h"
#include "tests/support/ScratchPath.h"
#include "tests/support/TestDatabase.h"

namespace {

// Gives the value of the first pair whose key equals nome, and an empty string when no key
// matches, so a missing caption or parameter reads as "".
std::string texto(const TkpxPairs& pares, const std::string& nome) {
    for (const auto& [chave, valor] : pares)
        if (chave == nome) return valor;
    return "";
}

// Loads the plug-in's library from the default plug-in directory and prints it with its own report
// definition and the given values; the result keeps the report's recorded events.
PrintedReport imprimir(const std::string& plugin, const ParameterValues& valores) {
    PluginLibrary biblioteca(PluginPath(DefaultPluginDirectory(), plugin));
    return PrintReport(biblioteca, ReportDefinition::Load(DefinitionPath(plugin)), valores);
}

// Entries of the period per main module, origin by origin (1 automatic, 2 typed, 3 imported),
// the sub-divisions folded here rather than by the reports' view.
std::map<int, std::map<int, int64_t>> lancamentosPorModulo(const std::string& inicio, const std::string& fim) {
    std::map<int, std::map<int, int64_t>> porModulo;
    Nutildb::TnSQLDataSet contagens = Nutildb::ExecutarSQL(
        "select CODIGOMODULO, ORIGEMLANCAMENTO, sum(QTDELANCAMENTO) from LANCAMENTOMODULO "
        "where DATALANCAMENTO between :inicio and :fim group by CODIGOMODULO, ORIGEMLANCAMENTO",
        {Variant(inicio), Variant(fim)});
    // Each row's module code goes through PegarCodigoModulo, so rows of several sub-divisions add
    // into the same main module and origin. The std::map keeps main modules in ascending code
    // order, which the module test uses to pair them with the printed order.
    for (contagens->First(); !contagens->Eof(); contagens->Next())
        porModulo[Vlumsfuncoes_u::PegarCodigoModulo(contagens->Fields(0)->AsInteger())][contagens->Fields(1)->AsInteger()] +=
            contagens->Fields(2)->AsLargeInt();
    return porModulo;
}

}  // namespace

class CostControlsDemo : public DemoDatabaseSuite {};

// For every distinct code in LANCAMENTOMODULOPRINCIPAL, the view's main module must equal what
// PegarCodigoModulo gives for that code.
TEST_F(CostControlsDemo, ViewFoldsEverySubDivisionIntoItsMainModule) {
    Nutildb::TnSQLDataSet modulos =
        Nutildb::ExecutarSQL("select distinct CODIGOMODULO, CODIGOMODULOPRINCIPAL from LANCAMENTOMODULOPRINCIPAL");
    // Ensures the loop checks many codes and cannot pass on an empty view.
    ASSERT_GT(modulos->RecordCount(), 20);
    for (modulos->First(); !modulos->Eof(); modulos->Next())
        EXPECT_EQ(modulos->Fields(1)->AsInteger(), Vlumsfuncoes_u::PegarCodigoModulo(modulos->Fields(0)->AsInteger()))
            << modulos->Fields(0)->AsInteger();
}

TEST_F(CostControlsDemo, ModuleTotalsOfTwelveCompetencesForEverySelectionOfKinds) {
    const auto porModulo = lancamentosPorModulo("2025-01-01", "2025-12-31");
    // The demo database's 2025 entries fall in seven main modules; each of them must print one
    // header and one footer.
    ASSERT_EQ(porModulo.size(), 7u);
    // Every subset of the origin digits, in order; the empty string selects all origins.
    for (const std::string tipos : {"", "1", "2", "3", "12", "13", "23", "123"}) {
        SCOPED_TRACE("pDigitImport '" + tipos + "'");
        const PrintedReport impresso =
            imprimir("vLumORControleCustoModuloSint",
                     {{"pCompetIni", "01/01/2025"}, {"pCompetFim", "31/12/2025"}, {"pDigitImport", tipos}});
        // A module's header (10) prints on its first row; its footer (9) follows its last line.
        std::vector<int> modulos;
        std::vector<int64_t> totais;
        for (const TkpxEvent& evento : impresso.Report->Events()) {
            const auto* secao = std::get_if<TkpxSectionPrinted>(&evento);
            if (secao && secao->Section == 10) modulos.push_back(StrToInt(texto(secao->Row, "CodigoModulo")));
            if (secao && secao->Section == 9) totais.push_back(StrToInt64(texto(secao->Captions, "tGeral")));
        }
        // Headers and footers are matched by position against the map's ascending order, so the
        // report must list the modules in ascending code order.
        ASSERT_EQ(modulos.size(), porModulo.size());
        ASSERT_EQ(totais.size(), porModulo.size());
        size_t i = 0;
        for (const auto& [modulo, porOrigem] : porModulo) {
            int64_t esperado = 0;
            for (const auto& [origem, quantidade] : porOrigem)
                if (tipos.empty() || tipos.find(std::to_string(origem)) != std::string::npos) esperado += quantidade;
            EXPECT_EQ(modulos[i], modulo);
            EXPECT_EQ(totais[i], esperado) << "module " << modulo;
            ++i;
        }
    }
}

// The SQL sum covers all of March 2025, the competence that the day 15/03/2025 falls in.
TEST_F(CostControlsDemo, GrandTotalOfOneCompetence) {
    Nutildb::TnSQLDataSet soma = Nutildb::ExecutarSQL(
        "select sum(QTDELANCAMENTO) from LANCAMENTOMODULO where DATALANCAMENTO between '2025-03-01' and '2025-03-31'");
    const int64_t esperado = soma->Fields(0)->AsLargeInt();
    ASSERT_GT(esperado, 0);
    const PrintedReport impresso = imprimir("vLumORControleCustoEmpresaAnal", {{"pCompet", "15/03/2025"}});
    int totaisGerais = 0;
    for (const TkpxEvent& evento : impresso.Report->Events()) {
        const auto* secao = std::get_if<TkpxSectionPrinted>(&evento);
        // Only sections 9 and 11 whose R5 caption starts with "Total Geral" are checked; every
        // other section is skipped.
        if (!secao || !texto(secao->Params, "R5").starts_with("Total Geral") || (secao->Section != 9 && secao->Section != 11))
            continue;
        // Each grand-total line's R2 must equal the SQL sum of entries for the month.
        EXPECT_EQ(StrToInt64(texto(secao->Params, "R2")), esperado) << "section " << secao->Section;
        ++totaisGerais;
    }
    EXPECT_EQ(totaisGerais, 2);  // the grand total and the summary's last line
}

// Runs the vlum host as a child process for each of the five plug-ins in both output formats, with
// each report's own parameters.
TEST_F(CostControlsDemo, HostPrintsAllFiveInBothFormats) {
    const std::string saida =
        ScratchPath("controle-demo.out");
    const std::vector<std::pair<std::string, std::string>> relatorios = {
        {"vLumORControleCustoModuloSint", "-p pCompetIni=01/01/2025 -p pCompetFim=31/12/2025"},
        {"vLumORControleCustoEmpresaSint", "-p pCompetIni=01/04/2025 -p pCompetFim=31/03/2026 -p pDigitImport=23"},
        {"vLumORControleCustoEmpresaAnal", "-p pCompet=01/05/2025"},
        {"vLumORControleCustoModuloAnal", "-p pCompet=01/05/2025"},
        {"vLumORCustoEscrit", "-p oStep_1=3 -p pQuebraGrupo=1 -p pPularLinha=1"},
    };
    for (const auto& [plugin, parametros] : relatorios)
        for (const std::string formato : {"text", "transcript"}) {
            const std::string comando = ProgramDirectory() + "/vlum print " + plugin + " --db " + path_ + " " +
                                        parametros + " --format " + formato + " --out " + saida;
            const int status = std::system(comando.c_str());
            // Fails unless the host exits normally with status 0; the command is shown on failure.
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << comando;
            // Requires more than 500 bytes of output, so a run that writes only a header or an
            // empty file fails.
            EXPECT_GT(ReadFile(saida).size(), 500u) << comando;
            // Deletes the output after each run, so the next run's size check cannot read a file
            // left by an earlier run.
            std::filesystem::remove(saida);
        }
}

// From 01/01/2025 to 01/01/2026 spans thirteen competences, one more than the limit, so the host
// must exit with status 1.
TEST_F(CostControlsDemo, HostRefusesThirteenCompetencesWithStatusOne) {
    const std::string erro =
        ScratchPath("controle.err");
    const std::string comando = ProgramDirectory() + "/vlum print vLumORControleCustoModuloSint --db " + path_ +
                                " -p pCompetIni=01/01/2025 -p pCompetFim=01/01/2026 2>" + erro + " >/dev/null";
    const int status = std::system(comando.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << comando;
    EXPECT_NE(ReadFile(erro).find("Limite máximo de meses excedido"), std::string::npos);
    std::filesystem::remove(erro);
}
