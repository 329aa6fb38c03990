// The register of tasks per company and establishment on the fixture registrotarefas.sql:
// 1 / 1 has tasks 10 (months 1;6;12, two parameter fields), 11 (month 0, periodicity 7 and
// due-date rule 5 without names) and 12 (month 13); 1 / 2 has 10 and 13 (month "x"); 2 / 1 has
// 12 and 14 (no months).

#include <gtest/gtest.h>

#include <sstream>

#include "host/TextRenderer.h"
#include "registers/tests/SecoesImpressas.h"
#include "tests/support/Golden.h"

namespace {

const std::string kPlugin = "vLumORTarefaEstab";
using Linhas = std::vector<std::vector<std::string>>;

// Every test that inspects sections goes through this helper, so the plugin name and the parameter
// values are the only inputs that vary between runs.
std::vector<SecaoImpressa> imprimir(const ParameterValues& valores) { return SecoesImpressas(kPlugin, valores); }

// Page of every printed group header (section 8) and separator (11), in order.
std::vector<std::pair<int, int>> grupos(const std::vector<SecaoImpressa>& secoes) {
    // Pairs of (section number, page) in print order, so a test can compare page placement and
    // order in a single equality check.
    std::vector<std::pair<int, int>> vistos;
    for (const SecaoImpressa& secao : secoes)
        if (secao.secao == 8 || secao.secao == 11) vistos.emplace_back(secao.secao, secao.pagina);
    return vistos;
}

}  // namespace

// Each test gets its own TestDatabase built from registrotarefas.sql, held as a member so it lives
// for the whole test body.
class TarefaEstab : public ::testing::Test {
protected:
    TestDatabase database{"registrotarefas.sql"};
};

TEST_F(TarefaEstab, GoldenTranscripts) {
    // Each case is a name and its parameter values, covering both oStep_1 layouts and pQuebra
    // values 0, 1, empty and 5; the detail cases also set pDetalhar.
    ExpectGoldenCasos(kPlugin, "registers/vLumORTarefaEstab/golden/casos.jsonl",
                      {{"grade, página por empresa, com detalhes", {{"oStep_1", "1"}, {"pQuebra", "0"}, {"pDetalhar", "1"}}},
                       {"grade, página por filial", {{"oStep_1", "1"}, {"pQuebra", "1"}}},
                       {"grade, quebra vazia", {{"oStep_1", "1"}, {"pQuebra", ""}}},
                       {"grade, quebra 5", {{"oStep_1", "1"}, {"pQuebra", "5"}}},
                       {"árvore, página por empresa, com detalhes",
                        {{"oStep_1", "2"}, {"pQuebra", "0"}, {"pDetalhar", "1"}, {"pQuebraTitulo", "1"}}},
                       {"árvore, página por filial", {{"oStep_1", "2"}, {"pQuebra", "1"}}},
                       {"árvore, sem quebra, com detalhes", {{"oStep_1", "2"}, {"pQuebra", "5"}, {"pDetalhar", "1"}}}});
}

TEST_F(TarefaEstab, PageBreaksPerCompanyPerEstablishmentOrNone) {
    // The expected pages are the same for both layouts, so one loop checks the grid and the tree.
    for (const std::string layout : {"1", "2"}) {
        SCOPED_TRACE("oStep_1 " + layout);
        using Paginas = std::vector<std::pair<int, int>>;
        // Page per company: company 1 has two establishments, so header, separator and header all
        // fall on page 1, and company 2's header moves to page 2.
        EXPECT_EQ(grupos(imprimir({{"oStep_1", layout}, {"pQuebra", "0"}})), (Paginas{{8, 1}, {11, 1}, {8, 1}, {8, 2}}));
        // Page per establishment: each of the three groups 1 / 1, 1 / 2 and 2 / 1 gets its own
        // page, and no separator (11) is printed.
        EXPECT_EQ(grupos(imprimir({{"oStep_1", layout}, {"pQuebra", "1"}})), (Paginas{{8, 1}, {8, 2}, {8, 3}}));
        // An empty value and 5 both mean no break: all three groups stay on page 1, with a
        // separator before each group after the first.
        for (const std::string semQuebra : {"", "5"})
            EXPECT_EQ(grupos(imprimir({{"oStep_1", layout}, {"pQuebra", semQuebra}})),
                      (Paginas{{8, 1}, {11, 1}, {8, 1}, {11, 1}, {8, 1}}));
    }
}

TEST_F(TarefaEstab, TreeLineShowsMonthsAndNamesOfTheSchedule) {
    const auto secoes = imprimir({{"oStep_1", "2"}, {"pQuebra", "5"}});
    Linhas tarefas;
    for (const SecaoImpressa& secao : secoes) {
        // Only section 12 with R21 equal to a single space counts as a task line; any other
        // section 12 is skipped.
        if (secao.secao != 12 || secao.parametros.count("R21") == 0 || secao.parametros.at("R21") != " ") continue;
        std::string meses;
        // R5 to R16 are twelve month cells; an absent cell adds ".", so months 1;6;12 give
        // "X....X.....X".
        for (int mes = 5; mes <= 16; ++mes) {
            const auto celula = secao.parametros.find("R" + std::to_string(mes));
            meses += celula == secao.parametros.end() ? "." : celula->second;
        }
        // Returns an empty string for an absent parameter, so a missing cell compares equal to "".
        const auto valor = [&](const char* nome) {
            const auto achado = secao.parametros.find(nome);
            return achado == secao.parametros.end() ? std::string() : achado->second;
        };
        tarefas.push_back({valor("R1"), valor("R4"), meses, valor("R17"), valor("R18"), valor("R19"), valor("R20")});
    }
    // Months 1;6;12 mark January, June and December; 0, 13, "x" and an empty text mark nothing;
    // periodicity 7 and rule 5 have no name.
    EXPECT_EQ(tarefas, (Linhas{{"10", "Mensal", "X....X.....X", "20", "Antecipa", "1", "ANA"},
                               {"11", "", "............", "15", "", "1", "ANA"},
                               {"12", "Semanal", "............", "5", "Posterga", "", ""},
                               {"10", "Mensal", "X....X.....X", "20", "Antecipa", "2", "BRUNO"},
                               {"13", "Quinzenal", "............", "7", "Nenhum", "0", "Administrador"},
                               {"12", "Semanal", "............", "5", "Posterga", "2", "BRUNO"},
                               {"14", "Indefinido", "............", "", "Antecipa", "", ""}}));
}

// In the grid layout, task lines are section 9 and their values come from the captions, not from
// the parameters.
TEST_F(TarefaEstab, GridLineShowsTheNamesOfPeriodicityAndDueDateRule) {
    Linhas tarefas;
    for (const SecaoImpressa& secao : imprimir({{"oStep_1", "1"}, {"pQuebra", "5"}}))
        if (secao.secao == 9)
            tarefas.push_back({secao.legendas.at("Step_1.Codigotarefa"), secao.legendas.at("Step_1.Periodotarefa"),
                               secao.legendas.at("Step_1.Vctosabdomfer")});
    // Periodicity 7 and rule 5 have no name.
    EXPECT_EQ(tarefas, (Linhas{{"10", "Mensal", "Antecipa"},
                               {"11", "", ""},
                               {"12", "Semanal", "Posterga"},
                               {"10", "Mensal", "Antecipa"},
                               {"13", "Quinzenal", "Nenhum"},
                               {"12", "Semanal", "Posterga"},
                               {"14", "Indefinido", "Antecipa"}}));
}

TEST(TarefaEstabTexto, GridDescriptionStopsBeforeThePeriodicityColumn) {
    // Uses its own database rather than the fixture, so this test is a plain TEST.
    const TestDatabase banco("registrotarefas-textos.sql");
    std::istringstream texto(RenderText(*PrintPlugin(kPlugin, {{"oStep_1", "1"}}).Report));
    std::string linha;
    // If no line contains the text, getline leaves linha empty and the size assertion below fails
    // instead of reading out of range.
    while (std::getline(texto, linha) && linha.find("Simples Nacional") == std::string::npos) {
    }
    // Description from column 28, 24 wide; periodicity from 53; January at 64; the day (4 wide)
    // from 100 and the due-date rule from 105.
    ASSERT_GE(linha.size(), 113u);
    // 28 + 24 = 52 is a blank column, "Mensal" fills 53 to 58, five blanks follow, and the January
    // mark lands at 64, so the substring is 37 wide.
    EXPECT_EQ(linha.substr(28, 37), "Simples Nacional - guia  Mensal     X");
    // "20" padded to 4 fills 100 to 103, 104 is blank, and "Antecipa" fills 105 to 112, which is
    // why the line must be at least 113 long.
    EXPECT_EQ(linha.substr(100, 13), "20   Antecipa");
}

TEST_F(TarefaEstab, DetailsPrintEachStoredFieldWithItsValues) {
    for (const std::string layout : {"1", "2"}) {
        SCOPED_TRACE("oStep_1 " + layout);
        Linhas detalhes;
        for (const SecaoImpressa& secao : imprimir({{"oStep_1", layout}, {"pDetalhar", "1"}}))
            if (secao.secao == 10) detalhes.push_back({secao.legendas.at("Movimento"), secao.legendas.at("CtrlValores")});
        // Task 10 appears for 1 / 1 and 1 / 2.
        const std::vector<std::string> envio{"Enviar a guia ao cliente", "Sim=1;Não=0"};
        const std::vector<std::string> forma{"Forma de envio", "E-mail=1;Portal=2"};
        // Two fields for each of the two appearances of task 10 give four rows, in print order.
        EXPECT_EQ(detalhes, (Linhas{envio, forma, envio, forma}));
        // With pDetalhar 0, no section 10 may appear at all.
        for (const SecaoImpressa& secao : imprimir({{"oStep_1", layout}, {"pDetalhar", "0"}})) EXPECT_NE(secao.secao, 10);
    }
}

TEST_F(TarefaEstab, ClassificationHeadingFollowsTheLayout) {
    for (const auto& [layout, legenda] : std::vector<std::pair<std::string, std::string>>{{"1", "Classificação"},
                                                                                         {"2", "Tp  Classificação"}}) {
        const auto secoes = imprimir({{"oStep_1", layout}});
        ASSERT_FALSE(secoes.empty());
        // The heading section comes first in both layouts; only its classification legend changes.
        EXPECT_EQ(secoes.front().secao, 1);
        EXPECT_EQ(secoes.front().legendas.at("Step_1.Classiftarefa Legenda1"), legenda);
    }
}
