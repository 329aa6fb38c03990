// The office cost classification listing on a small fixture: plain and grouped, with new pages
// per top-level group and blank lines before group rows, on pages short enough that the
// heading repeats.
//
// The fixture's accounts (tests/fixtures/controlecustos.sql): groups 1, 1.01, 2 and 3 (the last
// with no item under it), items 1.01.001, 1.01.002, 1.02 (without department) and 2.01.

#include <gtest/gtest.h>

#include "costs/vLumORCustoEscrit/vLumORCustoEscrit.h"
#include "host/PluginDirectory.h"
#include "tests/support/Golden.h"
#include "tests/support/TestDatabase.h"

namespace {

constexpr const char* kPlugin = "vLumORCustoEscrit";

std::string golden(const std::string& name) { return std::string("costs/") + kPlugin + "/golden/" + name; }

const auto kPaginasCurtas = [](ReportDefinition& definition) { definition.PageLength = 6; };

}  // namespace

TEST(CustoEscritTiraNivel, DropsTheLastLevel) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"1.02.003", "1.02"}, {"1.02", "1"}, {"1", ""}, {"", ""}, {"1.", "1"}, {".5", ""}, {"10.20.30.40", "10.20.30"}};
    for (const auto& [classificacao, esperado] : cases)
        EXPECT_EQ(TvLumORCustoEscrit::TiraNivel(classificacao), esperado) << classificacao;
}

class CustoEscrit : public ::testing::Test {
protected:
    TestDatabase database{"controlecustos.sql"};
};

TEST_F(CustoEscrit, GroupedLayoutForEveryPageBreakAndBlankLineChoice) {
    for (const std::string quebra : {"0", "1"})
        for (const std::string pular : {"0", "1"}) {
            const std::string nome = "agrupado-quebra" + quebra + "-pular" + pular + ".jsonl";
            SCOPED_TRACE(nome);
            ExpectGoldenTranscript(
                {kPlugin, {{"oStep_1", "3"}, {"pQuebraGrupo", quebra}, {"pPularLinha", pular}}, golden(nome)},
                kPaginasCurtas);
        }
}

TEST_F(CustoEscrit, PlainLayoutRepeatsItsHeadingOnEveryPage) {
    for (const std::string quebra : {"0", "1"}) {
        SCOPED_TRACE(quebra);
        ExpectGoldenTranscript({kPlugin, {{"oStep_1", "1"}, {"pQuebraGrupo", quebra}, {"pPularLinha", "1"}},
                                golden("simples-quebra" + quebra + ".jsonl")},
                               kPaginasCurtas);
    }
}

TEST_F(CustoEscrit, TextRendering) {
    ExpectGoldenText({kPlugin, {{"oStep_1", "3"}, {"pQuebraGrupo", "1"}, {"pPularLinha", "1"}}, golden("agrupado.txt")});
}

// A group row's amount is the sum of the items under it, worked out by hand from the fixture.
TEST_F(CustoEscrit, PlainLayoutShowsTheGroupSums) {
    PluginLibrary biblioteca(PluginPath(DefaultPluginDirectory(), kPlugin));
    const PrintedReport impresso =
        PrintReport(biblioteca, ReportDefinition::Load(DefinitionPath(kPlugin)), {{"oStep_1", "1"}});
    std::vector<std::string> valores;
    for (const TkpxEvent& evento : impresso.Report->Events())
        if (const auto* secao = std::get_if<TkpxSectionPrinted>(&evento); secao && secao->Section == 11)
            valores.push_back(secao->Captions.back().second);
    // 1 = 5000,00 + 1800,50 + 2500,00; 1.01 = 5000,00 + 1800,50; 2 = 120,00; 3 has no items.
    EXPECT_EQ(valores, (std::vector<std::string>{"9300,50", "6800,50", "5000,00", "1800,50", "2500,00", "120,00",
                                                 "120,00", "0,00"}));
}
