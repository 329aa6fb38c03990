// The task completion chart: the pairs' categories from rows given by a test query, in either
// order, and the definition's own query on tests/fixtures/tarefas.sql.

#include <gtest/gtest.h>

#include "tests/support/Golden.h"
#include "tests/support/TestDatabase.h"

namespace {

constexpr const char* kPlugin = "vLumOGTarefaConcluida";
const ParameterValues kMarco = {{"pDataIni", "01/03/2025"}, {"pDataFim", "31/03/2025"}};

// Rows of the main data set, each (task, company, situation), "null" for an empty value.
GoldenCaso linhas(const std::string& nome, const std::vector<std::string>& linhas) {
    std::string consulta = "select null as CodigoTarefa, null as CodigoEmpresa, null as SituacTarefa where 0";
    for (const std::string& linha : linhas) consulta += " union all select " + linha;
    return {nome, kMarco, [consulta](ReportDefinition& d) { d.Query = consulta; }};
}

}  // namespace

class TaskCompletionChart : public ::testing::Test {
protected:
    TestDatabase database{"tarefas.sql"};
};

TEST_F(TaskCompletionChart, TransitionsGiveTheSameCategoryInEitherOrder) {
    const std::vector<GoldenCaso> casos = {
        linhas("feita e não feita", {"7, 3, 1", "7, 3, 0"}),
        linhas("não feita e feita", {"7, 3, 0", "7, 3, 1"}),
        linhas("sem movimento e feita", {"7, 3, null", "7, 3, 1"}),
        linhas("feita e sem movimento", {"7, 3, 1", "7, 3, null"}),
        linhas("sem empresa duas vezes", {"7, null, null", "7, null, null"}),
        linhas("sem empresa e sem movimento", {"7, 3, null", "7, null, null", "8, null, null", "8, 3, 2"}),
        linhas("pares distintos", {"7, 3, 1", "7, 4, 1", "8, 3, 0", "9, 3, 5"}),
        // 40000 and -25536 share their low 16 bits: two pairs all the same.
        linhas("códigos acima de 32767", {"40000, 40000, 1", "-25536, -25536, 0"}),
        linhas("nenhuma linha", {}),
    };
    ExpectGoldenCasos(kPlugin, "registers/vLumOGTarefaConcluida/golden/transicoes.jsonl", casos);
    ExpectGoldenTextoCasos(kPlugin, "registers/vLumOGTarefaConcluida/golden/transicoes.txt", casos);
}

// The pairs of March 2025 worked out by hand from the fixture: task 10 at company 1 done and
// not done, at company 2 moved only in February; 11 not done at 1 (situation 2) and 2; 12 at 1
// without a situation; 13 done at 1 and 2. Company 0's movement is of a task it does not have.
TEST_F(TaskCompletionChart, DefinitionQueryOnTheFixture) {
    EXPECT_EQ(PrintedChartPoints(PrintPlugin(kPlugin, kMarco)), (ChartPoints{
                                                        {"Sim", 2}, {"Não", 3}, {"Parcial", 1}, {"Não Possuí Movimento", 1}}));
}
