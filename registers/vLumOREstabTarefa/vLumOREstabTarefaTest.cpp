// The establishments of each task on the fixture registrotarefas.sql: task 10 of 1 / 1 and
// 1 / 2 (two parameter fields), 11 of 1 / 1, 12 of 1 / 1 and 2 / 1, 13 of 1 / 2, 14 of 2 / 1.

#include <gtest/gtest.h>

#include "registers/tests/SecoesImpressas.h"
#include "tests/support/Golden.h"

namespace {

// Checks the page breaks, section order and month legends of the establishments-per-task report by
// reading the sections it prints. Each test gets its own TestDatabase loaded from
// registrotarefas.sql.
const std::string kPlugin = "vLumOREstabTarefa";

}  // namespace

class EstabTarefa : public ::testing::Test {
protected:
    TestDatabase database{"registrotarefas.sql"};
};

TEST_F(EstabTarefa, GoldenTranscripts) {
    ExpectGoldenCasos(kPlugin, "registers/vLumOREstabTarefa/golden/casos.jsonl",
                      {{"página por tarefa, com detalhes", {{"pQuebraTarefa", "1"}, {"pDetalhar", "1"}}},
                       {"sem página por tarefa", {{"pQuebraTarefa", "0"}}}});
}

TEST_F(EstabTarefa, PagePerTaskOrSeparators) {
    struct Caso {
        std::string quebra;
        std::vector<int> paginasDasTarefas;
        int separadores;
    };
    // With pQuebraTarefa "1", each of the five task headers starts a new page and no separator
    // prints. With "0" or empty, all five share page 1, with a separator before every header but
    // the first: four in all.
    for (const Caso& caso : std::vector<Caso>{{"1", {1, 2, 3, 4, 5}, 0}, {"0", {1, 1, 1, 1, 1}, 4}, {"", {1, 1, 1, 1, 1}, 4}}) {
        SCOPED_TRACE("pQuebraTarefa " + caso.quebra);
        // pDetalhar "1" makes task 10's two parameter fields print as section 9.
        const auto secoes = SecoesImpressas(kPlugin, {{"pQuebraTarefa", caso.quebra}, {"pDetalhar", "1"}});
        std::vector<int> paginas;
        std::vector<std::string> ordem;
        int separadores = 0;
        for (const SecaoImpressa& secao : secoes) {
            if (secao.secao == 8) paginas.push_back(secao.pagina);
            if (secao.secao >= 8) ordem.push_back(std::to_string(secao.secao));
            // The bool adds 1 for each separator section.
            separadores += secao.secao == 11;
        }
        EXPECT_EQ(paginas, caso.paginasDasTarefas);
        EXPECT_EQ(separadores, caso.separadores);
        // Task 10's header, its two fields (section 9), then its two establishments.
        ASSERT_GE(ordem.size(), 5u);
        EXPECT_EQ(std::vector<std::string>(ordem.begin(), ordem.begin() + 5), (std::vector<std::string>{"8", "9", "9", "10", "10"}));
    }
}

TEST_F(EstabTarefa, EstablishmentLinesCarryTheTasksMonths) {
    std::vector<std::string> meses;
    for (const SecaoImpressa& secao : SecoesImpressas(kPlugin, {}))
        if (secao.secao == 10) meses.push_back(secao.legendas.at("jan") + secao.legendas.at("jun") + secao.legendas.at("dez") +
                                               secao.legendas.at("fev"));
    // There are seven establishment lines: two for task 10, one each for 11, 13 and 14, and two
    // for 12. The four legends joined read XXX only on task 10's two lines.
    EXPECT_EQ(meses, (std::vector<std::string>{"XXX", "XXX", "", "", "", "", ""}));
}
