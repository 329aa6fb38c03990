// Entry-count charts on a substitute entry-count module; company names from
// tests/fixtures/lancamentos.sql (companies 1 and 2; company 9 of the rows is missing from it).

#include <gtest/gtest.h>

#include "host/PluginDirectory.h"
#include "platform/datamodules/Nutilform.h"
#include "platform/office/Nutilpersonal.h"
#include "statistics/tests/ModuloApontamentoSubstituto.h"
#include "tests/support/Golden.h"
#include "tests/support/TestDatabase.h"

namespace {

// Name under which every test prints the plug-in and loads its definition; golden paths are
// spelled out separately.
constexpr const char* kPlugin = "vLumOGLancamentoPorUsuario";

// Sub-divisions 1 and 5 (both of module 1), 21 and 25 (module 6), 0 and 140 (their own codes);
// user 2 "ANA" and user 4 "Ana" differ only in case.
const std::vector<Linha> kLinhas = {
    {1, 1, 1, "ZECA", 1, 5, 0, 0, ""},  {1, 1, 2, "ANA", 1, 4, 0, 0, ""},    {1, 1, 4, "Ana", 1, 1, 0, 0, ""},
    {1, 1, 1, "ZECA", 5, 2, 1, 0, ""},  {1, 2, 1, "ZECA", 21, 3, 0, 0, ""},  {1, 2, 1, "ZECA", 25, 0, 2, 1, ""},
    {2, 1, 3, "CARLA", 0, 7, 0, 0, ""}, {2, 1, 3, "CARLA", 140, 0, 0, 9, ""}, {9, 1, 3, "CARLA", 1, 1, 0, 0, ""},
};

const ParameterValues kMarco = {{"pDataIni", "01/03/2025"}, {"pDataFim", "31/03/2025"}};

// Takes valores by value and appends mais after it, so kMarco itself never changes.
ParameterValues com(ParameterValues valores, const ParameterValues& mais) {
    valores.insert(valores.end(), mais.begin(), mais.end());
    return valores;
}

// One golden case over March. For example, caso("1", "1", "2") is labelled "quebra=1 totalizar=1
// ordenar=2". In the plug-in, pTotalizarModulo 1 folds sub-divisions into their main module, and
// pOrdenar 1 sorts by names while any other value sorts by codes.
GoldenCaso caso(const std::string& quebra, const std::string& totalizar, const std::string& ordenar) {
    return {"quebra=" + quebra + " totalizar=" + totalizar + " ordenar=" + ordenar,
            com(kMarco, {{"pQuebra", quebra}, {"pTotalizarModulo", totalizar}, {"pOrdenar", ordenar}})};
}

// Gathers the charts of every printed section, in event order.
std::vector<TkpxChartSnapshot> graficosImpressos(const TkpxReport& relatorio) {
    std::vector<TkpxChartSnapshot> graficos;
    for (const TkpxEvent& evento : relatorio.Events())
        if (const auto* secao = std::get_if<TkpxSectionPrinted>(&evento))
            graficos.insert(graficos.end(), secao->Charts.begin(), secao->Charts.end());
    return graficos;
}

// Label and value of each point of the first series; at(0) throws on a chart with no series.
std::vector<std::pair<std::string, double>> pontos(const TkpxChartSnapshot& grafico) {
    std::vector<std::pair<std::string, double>> lista;
    for (const TkpxChartPoint& ponto : grafico.Series.at(0).Points) lista.emplace_back(ponto.Label, ponto.Value);
    return lista;
}

}  // namespace

class EntryCountCharts : public ::testing::Test {
protected:
    TestDatabase database{"lancamentos.sql"};
    std::vector<Linha> linhas = kLinhas;
    std::vector<std::string> entradas;
    // The row source reads linhas when the module runs, so a test may change linhas before
    // printing. The date passed to it is ignored, and each run appends its inputs to entradas.
    TnSubstituicaoDM substituto{"TvLumDPCalculoApontamentoModulo", [this] {
                                    return std::make_unique<ModuloSubstituto>([this](TDateTime) { return linhas; },
                                                                              entradas);
                                }};
};

// Groupings "" and "7" match no title, so grupoMudou never reports a change and all rows fall into
// one chart. Their empty order keeps the rows in the order the module gives them.
TEST_F(EntryCountCharts, EveryGroupingWithFoldingOnAndOffInBothOrders) {
    const std::vector<GoldenCaso> casos = {
        caso("1", "1", "2"), caso("1", "0", "1"), caso("2", "1", "2"), caso("2", "0", "2"), caso("3", "1", "2"),
        caso("3", "0", "1"), caso("4", "1", "1"), caso("4", "0", "2"), caso("", "1", "2"),  caso("", "0", "2"),
        caso("7", "0", "1"),
    };
    ExpectGoldenCasos(kPlugin, "statistics/vLumOGLancamentoPorUsuario/golden/graficos.jsonl", casos);
    ExpectGoldenTextoCasos(kPlugin, "statistics/vLumOGLancamentoPorUsuario/golden/graficos.txt",
                           {caso("1", "1", "2"), caso("2", "0", "2"), caso("4", "1", "1"), caso("", "0", "2")});
}

// Worked out by hand from the rows: module 1 takes sub-divisions 1 and 5, so ZECA has 5 + 3,
// and "ANA" and "Ana" stay two points.
TEST_F(EntryCountCharts, FoldedModuleAddsUpEachUsersRowsInOnePoint) {
    // Rows sort by raw module code, then user code: 0, 1, 5, 21, 25, 140. Folding makes four
    // groups: 0, 1 (from 1 and 5), 6 (from 21 and 25) and 140. Module 1's points follow user codes
    // 1 to 4, and ZECA's sub-division 5 row adds into his existing point.
    const PrintedReport impresso = PrintPlugin(kPlugin, com(kMarco, {{"pQuebra", "2"}, {"pTotalizarModulo", "1"}}));
    const std::vector<TkpxChartSnapshot> graficos = graficosImpressos(*impresso.Report);
    ASSERT_EQ(graficos.size(), 4u);  // modules 0, 1, 6 and 140
    EXPECT_EQ(graficos[1].Legend, std::vector<std::string>{"Lançamentos - Contabilidade"});
    EXPECT_EQ(pontos(graficos[1]), (std::vector<std::pair<std::string, double>>{
                                       {"ZECA", 8}, {"ANA", 4}, {"CARLA", 1}, {"Ana", 1}}));
    EXPECT_EQ(graficos[1].TextStyle, 1);
    EXPECT_EQ(graficos[1].Series[0].ValueFormat, "0");
    EXPECT_EQ(impresso.Report->PageCount(), 4);  // every chart but the last ends its page
    // The module ran once, with the given period and grouping, the other filters empty, and a
    // progress handle that names a report.
    EXPECT_EQ(entradas, std::vector<std::string>{
                            "01/03/2025-31/03/2025 quebra=2 cfg= origem= empresa= estab= usuario= relatorio"});

    // With grouping 4 folded, ZECA's rows for 21 (3) and 25 (0 + 2 + 1) add up to 6 under module
    // 6. The module labels are indexed at code - 1, so module 6 is index 5.
    const PrintedReport porUsuario = PrintPlugin(kPlugin, com(kMarco, {{"pQuebra", "4"}, {"pTotalizarModulo", "1"}}));
    const TkpxChartSnapshot zeca = graficosImpressos(*porUsuario.Report).at(0);
    EXPECT_EQ(zeca.Legend, std::vector<std::string>{"Lançamentos - 0001 ZECA"});
    EXPECT_EQ(pontos(zeca), (std::vector<std::pair<std::string, double>>{
                                {Nutilpersonal::STR_nPerModulo[0], 8}, {Nutilpersonal::STR_nPerModulo[5], 6}}));
}

// With no rows, the title step sets R2 and stops at its empty check. The loop then runs zero
// times, and the final Imprimir prints one chart without points.
TEST_F(EntryCountCharts, EmptyResultPrintsOneChartWithoutPoints) {
    linhas.clear();
    ExpectGoldenCasos(kPlugin, "statistics/vLumOGLancamentoPorUsuario/golden/vazio.jsonl",
                      {caso("1", "0", "2"), caso("4", "1", "2"), caso("", "0", "2")});
}

// inteiroOuZero raises EConvertError for "x" and for "1a" while building the grouping argument for
// the module, before any chart is prepared. A fresh report for each value keeps the count of
// printed sections per run.
TEST_F(EntryCountCharts, GroupingThatIsNoNumberRaisesTheConversionError) {
    ReportDefinition definicao = ReportDefinition::Load(DefinitionPath(kPlugin));
    for (const char* valor : {"x", "1a"}) {
        std::unique_ptr<TkpxReport> relatorio = definicao.BuildReport();
        FillParameters(definicao, *relatorio, com(kMarco, {{"pQuebra", valor}}));
        EXPECT_THROW(PluginLibrary(PluginPath(DefaultPluginDirectory(), kPlugin)).Imprimir(relatorio->Handle()),
                     EConvertError)
            << valor;
        EXPECT_EQ(relatorio->SectionsPrinted(), 0);
    }
}

// The factory gives no module, so ImprimirInterno returns at its null check before preparing a
// chart.
TEST_F(EntryCountCharts, WithoutTheModuleNothingPrints) {
    const TnSubstituicaoDM semModulo{"TvLumDPCalculoApontamentoModulo", [] { return nullptr; }};
    EXPECT_EQ(PrintPlugin(kPlugin, kMarco).Report->SectionsPrinted(), 0);
}
