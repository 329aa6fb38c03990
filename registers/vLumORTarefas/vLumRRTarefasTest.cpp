// The office's task register on the fixture registrotarefas.sql: titles 1 and 2, tasks 10 and
// 11 under 1, tasks 12 to 14 under 2.

#include <gtest/gtest.h>

#include "registers/tests/SecoesImpressas.h"
#include "tests/support/Golden.h"

namespace {

// Checks the task register's printed sections on the fixture: golden transcripts, the fields of
// each line in section 8, how the group options change pages, blank sections 9 and detail sections
// 10, and the page count. Each test prints through SecoesImpressas with the layout given in
// oStep_1, "1" for the plain layout and "2" for the grouped one, and with option values from
// kTudoLigado or a subset of it. The Tarefas fixture builds the database from the fixture script
// for every test.
const std::string kPlugin = "vLumORTarefas";
using Linhas = std::vector<std::vector<std::string>>;

std::vector<SecaoImpressa> imprimir(const ParameterValues& valores) { return SecoesImpressas(kPlugin, valores); }

const ParameterValues kTudoLigado = {{"pQuebraGrupo", "1"}, {"pPularLinha", "1"}, {"pDetalharTarefa", "1"}};

// Takes the options by value and appends the layout choice as oStep_1, so kTudoLigado itself is
// never changed.
ParameterValues com(const std::string& layout, ParameterValues valores) {
    valores.emplace_back("oStep_1", layout);
    return valores;
}

}  // namespace

class Tarefas : public ::testing::Test {
protected:
    TestDatabase database{"registrotarefas.sql"};
};

TEST_F(Tarefas, GoldenTranscripts) {
    ExpectGoldenCasos(kPlugin, "registers/vLumORTarefas/golden/casos.jsonl",
                      {{"simples, opções ligadas", com("1", kTudoLigado)},
                       {"agrupado, opções ligadas", com("2", kTudoLigado)},
                       {"agrupado, opções desligadas", com("2", {})}});
}

TEST_F(Tarefas, LinesShowTitlesScheduleAndKeepTheLastRuleName) {
    Linhas linhas;
    for (const SecaoImpressa& secao : imprimir(com("2", {})))
        if (secao.secao == 8) {
            // Builds twelve characters, one per month from jan to dez: the month's legend, or "."
            // when it is empty. Task 10's "X....X.....X" marks January, June and December.
            std::string meses;
            for (const char* mes : {"jan", "fev", "mar", "abr", "mai", "jun", "jul", "ago", "set", "out", "nov", "dez"})
                meses += secao.legendas.at(mes).empty() ? "." : secao.legendas.at(mes);
            // Title rows have "S" in R1 and no schedule. Task rows carry the code, the Etiqueta5
            // text, the month marks, the day and Vctosabdomfer.
            linhas.push_back({secao.legendas.at("R1"), secao.legendas.at("Step_1.Codigotarefa"),
                              secao.legendas.at("Etiqueta5"), meses, secao.legendas.at("Step_1.Periodotarefadia"),
                              secao.legendas.at("Step_1.Vctosabdomfer")});
        }
    // Task 11's rule 5 has no name: its line keeps task 10's.
    EXPECT_EQ(linhas, (Linhas{{"S", "1", "", "............", "", ""},
                              {"", "10", "Mensal", "X....X.....X", "20", "Antecipa"},
                              {"", "11", "", "............", "15", "Antecipa"},
                              {"S", "2", "", "............", "", ""},
                              {"", "12", "Semanal", "............", "5", "Posterga"},
                              {"", "13", "Quinzenal", "............", "7", "Nenhum"},
                              {"", "14", "Indefinido", "............", "", "Antecipa"}}));
}

TEST_F(Tarefas, GroupOptionsWorkOnlyInTheGroupedLayout) {
    struct Caso {
        ParameterValues valores;
        std::vector<int> paginasDasLinhas;
        int brancos;
        int detalhes;
    };
    // Each case gives the page of every section-8 line and the counts of sections 9 and 10. With
    // two titles, pQuebraGrupo alone moves title 2 and its three tasks to page 2, and pPularLinha
    // alone gives two blanks. Details appear only with pDetalharTarefa "1".
    const std::vector<Caso> casos = {
        // A page per top-level group, and none after the last; a blank line before each title.
        {com("2", kTudoLigado), {1, 1, 1, 2, 2, 2, 2}, 2, 2},
        {com("2", {{"pQuebraGrupo", "1"}}), {1, 1, 1, 2, 2, 2, 2}, 0, 0},
        {com("2", {{"pPularLinha", "1"}}), {1, 1, 1, 1, 1, 1, 1}, 2, 0},
        // The plain layout ignores both, but still details the tasks.
        {com("1", kTudoLigado), {1, 1, 1, 1, 1, 1, 1}, 0, 2},
        {com("1", {{"pDetalharTarefa", "2"}}), {1, 1, 1, 1, 1, 1, 1}, 0, 0},
    };
    for (const Caso& caso : casos) {
        std::vector<int> paginas;
        int brancos = 0, detalhes = 0;
        // Each section 8 records its page, and sections 9 and 10 are counted by adding the
        // comparison's bool.
        for (const SecaoImpressa& secao : imprimir(caso.valores)) {
            if (secao.secao == 8) paginas.push_back(secao.pagina);
            brancos += secao.secao == 9;
            detalhes += secao.secao == 10;
        }
        EXPECT_EQ(paginas, caso.paginasDasLinhas);
        EXPECT_EQ(brancos, caso.brancos);
        EXPECT_EQ(detalhes, caso.detalhes);
    }
}

TEST_F(Tarefas, NoPageEndAfterTheLastGroup) {
    // There are two groups with breaks, and a break only between them gives two pages, not three.
    EXPECT_EQ(PrintPlugin(kPlugin, com("2", kTudoLigado)).Report->PageCount(), 2);
}
