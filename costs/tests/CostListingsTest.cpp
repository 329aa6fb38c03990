// The office-cost detail and plain listings on a small fixture, against golden transcripts.
//
// The fixture's March entries (tests/fixtures/custos.sql) hold: two lines that differ
// only in amount (blanked), a new cost code within the same company, date, department and
// activity (shown), a key change with every other column repeating (shown), and lines without
// department and activity.

#include <gtest/gtest.h>

#include <sstream>

#include "tests/support/Golden.h"
#include "tests/support/TestDatabase.h"
#include "host/TextRenderer.h"
#include "host/TranscriptRenderer.h"

namespace {

const ParameterValues kMarch = {{"pDataIni", "01/03/2025"}, {"pDataFim", "31/03/2025"}};

std::string golden(const std::string& plugin, const std::string& name) { return "costs/" + plugin + "/golden/" + name; }

}  // namespace

class CostListings : public ::testing::Test {
protected:
    TestDatabase database{"custos.sql"};
};

TEST_F(CostListings, DetailListingsBlankRepeatedLines) {
    for (const std::string plugin : {"vLumORCustoEscritEmpresaDpto", "vLumOREmpresaDptoCustoEscrit",
                                     "vLumORDptoEmpresaCustoEscrit", "vLumORAtivEmpresaDptoCustoEscrit"}) {
        SCOPED_TRACE(plugin);
        ExpectGoldenTranscript({plugin, kMarch, golden(plugin, "marco.jsonl")});
    }
}

TEST_F(CostListings, PlainListingsTitleTheCompetence) {
    for (const std::string plugin : {"vLumORCustoEscritFixoDepartamento", "vLumORDepartamentoCustoEscritFixo"}) {
        SCOPED_TRACE(plugin);
        ExpectGoldenTranscript({plugin, {{"pData", "15/03/2025"}}, golden(plugin, "marco.jsonl")});
    }
}

TEST_F(CostListings, TextRendering) {
    ExpectGoldenText({"vLumORDepartamentoCustoEscritFixo", {{"pData", "01/03/2025"}},
                      golden("vLumORDepartamentoCustoEscritFixo", "marco.txt")});
}

// Department 1's March costs, 1.000,00 and 150,00, with the second set to 98.765.432.109,87:
// their sum 98.765.433.109,87 needs 17 columns and the value's field has 14 (from column 47).
// The text fills the field with "#" rather than show part of it; the transcript keeps the sum.
TEST_F(CostListings, AmountWiderThanItsFieldShowsHashesInTheTextAndWholeInTheTranscript) {
    database.Execute("update CUSTOESCRITFIXO set VALORCUSTO = 98765432109.87 where SEQCUSTOESCRITFIXO = 2");
    const PrintedReport printed = PrintPlugin("vLumORDepartamentoCustoEscritFixo", {{"pData", "01/03/2025"}});
    const std::string text = RenderText(*printed.Report);
    EXPECT_NE(text.find("\n    1 Contábil" + std::string(33, ' ') + std::string(14, '#') + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n    2 Fiscal" + std::string(35, ' ') + "        800,00\n"), std::string::npos) << text;
    EXPECT_NE(RenderTranscript(*printed.Report).find("\"Step_1.ValorCusto\":\"98.765.433.109,87\""), std::string::npos);
}

// The department label is a group band: once above each department's lines, whole. March holds
// lines without department (entries 6 and 7), of department 1 (1 to 4) and of department 2 (5, 9).
TEST_F(CostListings, GroupLabelPrintsOncePerGroupWhole) {
    const std::string plugin = "vLumORCustoEscritEmpresaDpto";
    ExpectGoldenText({plugin, kMarch, golden(plugin, "marco.txt")});
    const std::string text = RenderText(*PrintPlugin(plugin, kMarch).Report);
    std::vector<std::string> labels;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("Departamento Escritório: ", 0) == 0) labels.push_back(line);
    EXPECT_EQ(labels, (std::vector<std::string>{"Departamento Escritório: Sem Departamento",
                                                "Departamento Escritório: 0001 - Contábil",
                                                "Departamento Escritório: 0002 - Fiscal"}));
}

TEST_F(CostListings, CompetenceThatIsNoDateStopsBeforePrinting) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "pData (Competência): parâmetro obrigatório não informado"},
        {"31/02/2025", "pData (Competência): '31/02/2025' não é uma data válida"},
        {"março", "pData (Competência): 'março' não é uma data válida"}};
    for (const std::string plugin : {"vLumORCustoEscritFixoDepartamento", "vLumORDepartamentoCustoEscritFixo"})
        for (const auto& [text, message] : cases) EXPECT_EQ(PrintError(plugin, {{"pData", text}}), message) << plugin;
}

TEST_F(CostListings, PeriodWithoutCostsPrintsNothing) {
    ExpectGoldenTranscript({"vLumORCustoEscritEmpresaDpto", {{"pDataIni", "01/01/2024"}, {"pDataFim", "31/01/2024"}},
                            golden("vLumORCustoEscritEmpresaDpto", "vazio.jsonl")});
}
