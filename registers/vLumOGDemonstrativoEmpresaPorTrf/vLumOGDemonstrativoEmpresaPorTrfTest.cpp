// The task situation chart: rows counted one by one, from a test query and from the
// definition's own query on tests/fixtures/tarefas.sql.

#include <gtest/gtest.h>

#include "tests/support/Golden.h"
#include "tests/support/TestDatabase.h"

namespace {

constexpr const char* kPlugin = "vLumOGDemonstrativoEmpresaPorTrf";

// The query replaces the definition's own. Its first select returns no row because of "where 0"
// but names the column SituacTarefa, and the given selects supply the rows.
GoldenCaso situacoes(const std::string& nome, const ParameterValues& periodo, const std::string& valores) {
    const std::string consulta = "select null as SituacTarefa where 0 union all " + valores;
    return {nome, periodo, [consulta](ReportDefinition& d) { d.Query = consulta; }};
}

}  // namespace

TEST(TaskSituationChart, RowsCountedByTheirSituation) {
    TestDatabase database("tarefas.sql");
    const ParameterValues marco = {{"pDataIni", "01/03/2025"}, {"pDataFim", "31/03/2025"}};
    const std::vector<GoldenCaso> casos = {
        situacoes("1, 0, 2 e vazia", marco, "select 1 union all select 0 union all select 2 union all select null"),
        situacoes("a mesma linha duas vezes", marco, "select 1 union all select 1"),
        situacoes("nenhuma linha", {{"pDataIni", "5/3/2025"}, {"pDataFim", ""}}, "select 1 where 0"),
        {"consulta da definição", marco},
    };
    // The same cases are checked against both the transcript golden and the text golden.
    ExpectGoldenCasos(kPlugin, "registers/vLumOGDemonstrativoEmpresaPorTrf/golden/situacoes.jsonl", casos);
    ExpectGoldenTextoCasos(kPlugin, "registers/vLumOGDemonstrativoEmpresaPorTrf/golden/situacoes.txt", casos);
}
