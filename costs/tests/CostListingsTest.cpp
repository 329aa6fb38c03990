// The office-cost detail and plain listings on a small fixture, against golden transcripts.
//
// The fixture's March entries (tests/fixtures/custos.sql) hold: two lines that differ
// only in amount (blanked), a new cost code within the same company, date, department and
// activity (shown), a key change with every other column repeating (shown), and lines without
// department and activity.

#include <gtest/gtest.h>

#include "tests/support/Golden.h"
#include "tests/support/TestDatabase.h"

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
