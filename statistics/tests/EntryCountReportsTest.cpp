// The entry-count reports on a substitute entry-count module that returns hand-built rows,
// against golden transcripts; company names come from tests/fixtures/lancamentos.sql
// (companies 1 and 2; company 9 of the rows is missing from it).

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/Golden.h"
#include "tests/support/TestDatabase.h"
#include "statistics/tests/ModuloApontamentoSubstituto.h"
#include "host/DialogRun.h"
#include "host/PluginDirectory.h"
#include "host/TranscriptRenderer.h"
#include "platform/datamodules/Nutilform.h"
#include "platform/office/Vlumsfuncoes_u.h"

namespace {

// Company, module, user, establishment and origin order, as the host's module gives them.
const std::vector<Linha> kLinhas = {
    {1, 1, 0, "ADMIN", 2, 0, 0, 30, "FIS"},   {1, 1, 0, "ADMIN", 2, 0, 0, 5, ""},
    {1, 1, 1, "ZECA", 2, 10, 4, 0, ""},       {1, 2, 1, "ZECA", 2, 3, 0, 0, ""},
    {1, 1, 2, "ANA", 2, 6, 0, 0, ""},         {1, 1, 2, "ANA", 2, 0, 0, 8, "FPA"},
    {1, 1, 1, "ZECA", 3, 2, 0, 0, ""},        {1, 1, 3, "CARLA", 3, 0, 0, 0, ""},
    {1, 1, 2, "ANA", 41, 0, 9, 0, ""},        {1, 1, 2, "ANA", 41, 0, 0, 12, "FIS"},
    {1, 1, 1, "ZECA", 150, 0, 0, 4, "XYZ"},   {2, 1, 1, "ZECA", 61, 5, 0, 0, ""},
    {2, 1, 2, "ANA", 61, 0, 0, 7, "FPA"},     {9, 1, 3, "CARLA", 2, 1, 0, 0, ""},
};

// Three months of rows for the monthly report.
std::vector<Linha> linhasDoMes(TDateTime dataIni) {
    // The substitute module gets these rows by the month of its start date: three rows for each of
    // January to March and none for any other month. A monthly run thus shows which months it
    // asked for.
    switch (MonthOf(dataIni)) {
        case 1: return {{1, 1, 1, "ZECA", 2, 10, 0, 0, ""}, {1, 1, 2, "ANA", 41, 0, 5, 0, ""}, {2, 1, 1, "ZECA", 61, 3, 0, 0, ""}};
        case 2:
            return {{1, 1, 1, "ZECA", 2, 4, 0, 2, "FIS"}, {1, 1, 1, "ZECA", 3, 6, 0, 0, ""},
                    {1, 2, 2, "ANA", 41, 0, 0, 9, "FIS"}};
        case 3:
            return {{1, 1, 2, "ANA", 2, 1, 1, 1, ""}, {2, 1, 3, "CARLA", 61, 0, 8, 0, ""}, {9, 1, 3, "CARLA", 150, 2, 0, 0, ""}};
        default: return {};
    }
}

const ParameterValues kMarco = {{"pDataIni", "01/03/2025"}, {"pDataFim", "31/03/2025"}};

// Appends the extra values after the base ones; an earlier value of the same name is not removed.
ParameterValues com(ParameterValues valores, const ParameterValues& mais) {
    valores.insert(valores.end(), mais.begin(), mais.end());
    return valores;
}

// Golden transcripts live under statistics/<plugin>/golden/<name>.jsonl.
std::string golden(const std::string& plugin, const std::string& nome) {
    return "statistics/" + plugin + "/golden/" + nome + ".jsonl";
}

constexpr const char* kListagem = "vLumORLancamentoPorUsuarioModulo";
constexpr const char* kEdicaoAnterior = "vLumORLancamentoPorUsuario";
constexpr const char* kMensal = "vLumORLancamentoPorUsuarioMensal";

// The report object of a plug-in's definition, changed as the test needs, with the values set.
std::unique_ptr<TkpxReport> relatorioDe(const std::string& plugin, const ParameterValues& valores,
                                        const std::function<void(ReportDefinition&)>& ajustar) {
    // The adjustment runs on the definition before the report is built, so changes such as a
    // shorter page or a removed section are part of the report object. The values are filled in
    // afterwards on the built report.
    ReportDefinition definicao = ReportDefinition::Load(DefinitionPath(plugin));
    ajustar(definicao);
    std::unique_ptr<TkpxReport> relatorio = definicao.BuildReport();
    FillParameters(definicao, *relatorio, valores);
    return relatorio;
}

}  // namespace

// Each test gets the fixture database, and the entry-count module class is replaced by a
// substitute for as long as the fixture lives.
class EntryCountReports : public ::testing::Test {
protected:
    TestDatabase database{"lancamentos.sql"};
    // The rows the substitute returns. A test assigns another source before printing to change
    // them.
    FonteLinhas fonte = [](TDateTime) { return kLinhas; };
    std::vector<std::string> entradas;
    // The factory reads fonte through this at each call, so a reassignment in the test body
    // reaches modules created later. entradas collects one line per module call, with the period
    // and the selections that were passed.
    TnSubstituicaoDM substituto{"TvLumDPCalculoApontamentoModulo", [this] {
                                    return std::make_unique<ModuloSubstituto>(
                                        [this](TDateTime dataIni) { return fonte(dataIni); }, entradas);
                                }};

    // Prints through the plug-in alone, with the definition changed as the test needs, and
    // compares the transcript with the golden file.
    void esperarTranscricao(const std::string& plugin, const ParameterValues& valores, const std::string& arquivo,
                            const std::function<void(ReportDefinition&)>& ajustar) {
        // Calls the plug-in directly on the built report's handle. A changed definition, and
        // values the host would refuse, both reach the plug-in.
        const std::unique_ptr<TkpxReport> relatorio = relatorioDe(plugin, valores, ajustar);
        PluginLibrary(PluginPath(DefaultPluginDirectory(), plugin)).Imprimir(relatorio->Handle());
        ExpectMatchesGolden(arquivo, RenderTranscript(*relatorio));
    }

    // Runs the plug-in's dialog on the definition as loaded and returns its text. Each parameter
    // appears there with its value, whether it is required and whether it is enabled.
    std::string dialogo(const std::string& plugin, const ParameterValues& valores) {
        return RunDialog(PluginLibrary(PluginPath(DefaultPluginDirectory(), plugin)),
                         ReportDefinition::Load(DefinitionPath(plugin)), valores);
    }
};

// Four groupings, two orders and breakdown off or on give 16 golden files, named like
// listagem-q3-o2-automaticos.
TEST_F(EntryCountReports, ListingForEveryGroupingAndOrderWithAndWithoutBreakdown) {
    for (const std::string quebra : {"1", "2", "3", "4"})
        for (const std::string ordenar : {"1", "2"})
            for (const std::string detalhar : {"0", "1"}) {
                const std::string nome = "listagem-q" + quebra + "-o" + ordenar + (detalhar == "1" ? "-automaticos" : "");
                SCOPED_TRACE(nome);
                ExpectGoldenTranscript({kListagem,
                                        com(kMarco, {{"pQuebra", quebra},
                                                     {"pOrdenar", ordenar},
                                                     {"pTipo", "2"},
                                                     {"pDetalharAutomaticos", detalhar}}),
                                        golden(kListagem, nome)});
            }
}

// Grouping 5 is outside 1 to 4, so the listing prints only the general total, even with the
// breakdown asked for.
TEST_F(EntryCountReports, ListingOfAnotherGroupingPrintsOnlyTheGeneralTotal) {
    ExpectGoldenTranscript({kListagem, com(kMarco, {{"pQuebra", "5"}, {"pTipo", "2"}, {"pDetalharAutomaticos", "1"}}),
                            golden(kListagem, "listagem-q5")});
}

// With no rows, both forms must print their golden empty transcripts: pTipo 2 the listing, pTipo 1
// the matrix.
TEST_F(EntryCountReports, EmptyResultPrintsZeroTotals) {
    fonte = [](TDateTime) { return std::vector<Linha>{}; };
    ExpectGoldenTranscript({kListagem, com(kMarco, {{"pTipo", "2"}, {"pDetalharAutomaticos", "1"}}),
                            golden(kListagem, "listagem-vazia")});
    ExpectGoldenTranscript({kListagem, com(kMarco, {{"pTipo", "1"}}), golden(kListagem, "matriz-vazia")});
}

// A page length of 10 lines forces a page break inside the matrix, and the golden file fixes how
// the row being printed continues.
TEST_F(EntryCountReports, MatrixKeepsTheRowInProgressAcrossAPageBreak) {
    esperarTranscricao(kListagem, com(kMarco, {{"pQuebra", "1"}, {"pTipo", "1"}, {"pOrdenar", "1"}}),
                       golden(kListagem, "matriz-q1-quebra-pagina"), [](ReportDefinition& d) { d.PageLength = 10; });
}

TEST_F(EntryCountReports, MatrixWithoutCompanyLevelTotalsTheWholeReport) {
    ExpectGoldenTranscript({kListagem, com(kMarco, {{"pQuebra", "2"}, {"pTipo", "1"}}), golden(kListagem, "matriz-q2")});
}

TEST_F(EntryCountReports, ModuleIsAlwaysAskedForTheCompanyModuleUserGrouping) {
    const ParameterValues selecao = com(kMarco, {{"pQuebra", "3"},
                                                 {"pTipo", "2"},
                                                 {"pCodigoCfgApont", "7"},
                                                 {"pDigitImport", "13"},
                                                 {"pCodigoEmpresa", "1-2"},
                                                 {"pCodigoEstab", "1"},
                                                 {"pCodigoUsuario", "0;2"}});
    // PrintError gives an empty text when printing succeeds. Each plug-in runs once and adds one
    // line to entradas.
    EXPECT_EQ(PrintError(kListagem, selecao), "");
    EXPECT_EQ(PrintError(kEdicaoAnterior, selecao), "");
    // The listing's call carries quebra=1 and the older edition's carries quebra=3. The
    // configuration, origin, company, establishment and user texts reach the module unchanged.
    EXPECT_EQ(entradas, std::vector<std::string>(
                            {"01/03/2025-31/03/2025 quebra=1 cfg=7 origem=13 empresa=1-2 estab=1 usuario=0;2 relatorio",
                             "01/03/2025-31/03/2025 quebra=3 cfg=7 origem=13 empresa=1-2 estab=1 usuario=0;2 relatorio"}));
}

TEST_F(EntryCountReports, WithoutTheModuleNothingPrints) {
    // A factory that returns no module. Each of the three plug-ins must then print its own
    // sem-modulo transcript.
    const TnSubstituicaoDM semModulo{"TvLumDPCalculoApontamentoModulo", [] { return nullptr; }};
    for (const std::string plugin : {kListagem, kEdicaoAnterior, kMensal})
        ExpectGoldenTranscript({plugin, com(kMarco, {{"pTipo", "2"}}), golden(plugin, "sem-modulo")});
}

TEST_F(EntryCountReports, DialogEnablesTheBreakdownOnlyForTheListingOfImportedOrAllEntries) {
    // Each expected text is the value, then the enabled state. The breakdown stays enabled only
    // for pTipo 2 with an origin naming 3 or left blank. "12" or pTipo 1 disables it, and pTipo 1
    // also turns the value to 0. Without pTipo the value stays 1 but is disabled.
    const std::vector<std::pair<ParameterValues, std::string>> casos = {
        {{{"pDetalharAutomaticos", "1"}, {"pTipo", "2"}, {"pDigitImport", "3"}}, "1 habilitado=sim"},
        {{{"pDetalharAutomaticos", "1"}, {"pTipo", "2"}, {"pDigitImport", "1;3"}}, "1 habilitado=sim"},
        {{{"pDetalharAutomaticos", "1"}, {"pTipo", "2"}, {"pDigitImport", "  "}}, "1 habilitado=sim"},
        {{{"pDetalharAutomaticos", "1"}, {"pTipo", "2"}, {"pDigitImport", "12"}}, "0 habilitado=não"},
        {{{"pDetalharAutomaticos", "1"}, {"pDigitImport", "3"}, {"pTipo", "1"}}, "0 habilitado=não"},
        {{{"pDigitImport", "12"}, {"pDetalharAutomaticos", "1"}, {"pOrdenar", "1"}}, "1 habilitado=não"},
    };
    for (const auto& [valores, esperado] : casos) {
        const std::string saida = dialogo(kListagem, valores);
        // Builds, for example, "pDetalharAutomaticos=1 obrigatório=não habilitado=sim" from the
        // first character and the text after the space, and looks for it in the dialog output.
        EXPECT_NE(saida.find("pDetalharAutomaticos=" + esperado.substr(0, 1) + " obrigatório=não " + esperado.substr(2)),
                  std::string::npos)
            << saida;
    }
}

TEST_F(EntryCountReports, OlderEditionListingForEveryGrouping) {
    // Grouping 3 is tried with both orders, and grouping 5 is included.
    for (const auto& [quebra, ordenar] : std::vector<std::pair<std::string, std::string>>{
             {"1", "2"}, {"2", "2"}, {"3", "2"}, {"3", "1"}, {"4", "2"}, {"5", "2"}}) {
        const std::string nome = "listagem-q" + quebra + "-o" + ordenar;
        SCOPED_TRACE(nome);
        ExpectGoldenTranscript({kEdicaoAnterior, com(kMarco, {{"pQuebra", quebra}, {"pOrdenar", ordenar}, {"pTipo", "2"}}),
                                golden(kEdicaoAnterior, nome)});
    }
}

// The grouping is read as text: an empty one prints like any other value outside 1 to 4. The
// host refuses an empty grouping first, so the plug-in is driven alone.
TEST_F(EntryCountReports, OlderEditionListingWithoutGrouping) {
    // Must match the grouping-5 golden file exactly; the empty adjustment leaves the definition as
    // loaded.
    esperarTranscricao(kEdicaoAnterior, com(kMarco, {{"pQuebra", ""}, {"pOrdenar", "2"}, {"pTipo", "2"}}),
                       golden(kEdicaoAnterior, "listagem-q5-o2"), [](ReportDefinition&) {});
}

TEST_F(EntryCountReports, OlderEditionPrintsTheSameMatrix) {
    ExpectGoldenTranscript({kEdicaoAnterior, com(kMarco, {{"pQuebra", "3"}, {"pTipo", "1"}}),
                            golden(kEdicaoAnterior, "matriz-q3")});
}

TEST_F(EntryCountReports, HeadingsAreUnhookedAndCellsKeptWhenTheMatrixFails) {
    // Without a matrix row in the layout the first page's headings fail.
    const auto semLinhaDaMatriz = [](ReportDefinition& d) {
        // Drops section 14 from the layout so that printing fails with the missing-section
        // message.
        std::erase_if(d.Sections, [](const SectionDefinition& s) { return s.Number == 14; });
    };
    for (const std::string plugin : {kListagem, kEdicaoAnterior}) {
        std::unique_ptr<TkpxReport> relatorio = relatorioDe(plugin, com(kMarco, {{"pTipo", "1"}}), semLinhaDaMatriz);
        int chamadas = 0;
        // A test handler set before printing. After the failure the report must still have a
        // handler, and calling it once must count once, reaching this one.
        relatorio->OnAfterSection = [&chamadas](TObject*, int) { ++chamadas; };
        try {
            PluginLibrary(PluginPath(DefaultPluginDirectory(), plugin)).Imprimir(relatorio->Handle());
            ADD_FAILURE() << plugin << " imprimiu sem a seção 14";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "Seção 14 não existe no layout do relatório.") << plugin;
        }
        ASSERT_TRUE(relatorio->OnAfterSection) << plugin;
        relatorio->OnAfterSection(nullptr, 1);
        EXPECT_EQ(chamadas, 1) << plugin;
        // The first cell filled before the failure, user 0 ADMIN, stays in C0.
        EXPECT_EQ(relatorio->GetParams()->GetValues("C0"), "0 - ADMIN") << plugin;
    }
}

// Four groupings, kinds 1 and 2, and totals off or on, over January to March, give 16 golden
// files.
TEST_F(EntryCountReports, MonthlyForEveryGroupingAndKindWithAndWithoutTotals) {
    fonte = linhasDoMes;
    for (const std::string quebra : {"1", "2", "3", "4"})
        for (const std::string tipo : {"1", "2"})
            for (const std::string totais : {"0", "1"}) {
                const std::string nome = "mensal-q" + quebra + "-t" + tipo + (totais == "1" ? "-totais" : "");
                SCOPED_TRACE(nome);
                ExpectGoldenTranscript({kMensal,
                                        {{"pDataIni", "01/01/2025"},
                                         {"pDataFim", "31/03/2025"},
                                         {"pQuebra", quebra},
                                         {"pTipo", tipo},
                                         {"pEmitirTotais", totais}},
                                        golden(kMensal, nome)});
            }
}

TEST_F(EntryCountReports, MonthlyMonthsAfterTheFirstStartOnTheirFirstDay) {
    fonte = linhasDoMes;
    // Starting on 31 January and ending on 15 March gives three module calls. The first covers
    // only 31 January. Each later month runs from its first to its last day, so March goes to the
    // 31st although the period ends on the 15th.
    EXPECT_EQ(PrintError(kMensal, {{"pDataIni", "31/01/2025"}, {"pDataFim", "15/03/2025"}}), "");
    ASSERT_EQ(entradas.size(), 3u);
    EXPECT_EQ(entradas[0].substr(0, 21), "31/01/2025-31/01/2025");
    EXPECT_EQ(entradas[1].substr(0, 21), "01/02/2025-28/02/2025");
    EXPECT_EQ(entradas[2].substr(0, 21), "01/03/2025-31/03/2025");
}

TEST_F(EntryCountReports, MonthlyRefusesThirteenCompetencesAndAReversedPeriod) {
    fonte = linhasDoMes;
    // 31 January 2025 to 31 January 2026 touches 13 calendar months, and the refusal must print as
    // the treze-meses transcript.
    ExpectGoldenTranscript({kMensal, {{"pDataIni", "31/01/2025"}, {"pDataFim", "31/01/2026"}}, golden(kMensal, "treze-meses")});
    EXPECT_EQ(PrintError(kMensal, {{"pDataIni", "01/02/2025"}, {"pDataFim", "31/01/2025"}}),
              "Data inicial não pode ser maior que a data final. Verifique!");
    // Neither refused period reaches the module.
    EXPECT_TRUE(entradas.empty());
}
