// The monthly hours per company and user on a small fixture, against golden transcripts.
//
// tests/fixtures/horasusuario.sql: Sofia works for companies 1 and 2 with office time in
// January and for 7 and 12 without office time in February; Bruno has office time only in
// January and works for company 7 with office time in February; Carla has office time only,
// 1 000 s in each month; companies 1, 7 and 12 have a profit-margin row.

#include <gtest/gtest.h>

#include "tests/support/Golden.h"
#include "tests/support/TestDatabase.h"
#include "host/PluginDirectory.h"
#include "host/TranscriptRenderer.h"

namespace {

const std::string kPlugin = "vLumORAcompHorasTrabUsuarioMensal";

ParameterValues periodo(const std::string& inicio, const std::string& fim, const ParameterValues& outros) {
    ParameterValues parametros = {{"pDataIni", inicio}, {"pDataFim", fim}};
    parametros.insert(parametros.end(), outros.begin(), outros.end());
    return parametros;
}

ParameterValues janeiroFevereiro(const ParameterValues& outros) { return periodo("01/01/2025", "28/02/2025", outros); }

std::string golden(const std::string& name) { return "statistics/" + kPlugin + "/golden/" + name; }

std::string transcript(const ParameterValues& parametros) {
    PluginLibrary plugin(PluginPath(DefaultPluginDirectory(), kPlugin));
    return RenderTranscript(*PrintReport(plugin, ReportDefinition::Load(DefinitionPath(kPlugin)), parametros).Report);
}

}  // namespace

class MonthlyUserHours : public ::testing::Test {
protected:
    TestDatabase database{"horasusuario.sql"};
};

TEST_F(MonthlyUserHours, FourListings) {
    const std::vector<GoldenCase> casos = {
        // Sofia's 3 600 s and 1 800 s take 4 200 s and 2 100 s; the office-only months of Bruno
        // and Carla are shared under "Horas Somente Globais"; company 7 before 12.
        {kPlugin, janeiroFevereiro({{"pQuebra", "1"}, {"pTipo", "2"}}), golden("empresa_analitico.jsonl")},
        {kPlugin, janeiroFevereiro({{"pQuebra", "1"}, {"pTipo", "1"}}), golden("empresa_sintetico.jsonl")},
        // The office-only months as company 0 "Horas Somente Globais", with their full time.
        {kPlugin, janeiroFevereiro({{"pQuebra", "2"}, {"pTipo", "2"}}), golden("usuario_analitico.jsonl")},
        // Equal shares over the four companies, users by name (Sofia, code 1, last).
        {kPlugin, janeiroFevereiro({{"pQuebra", "2"}, {"pTipo", "1"}, {"pRateioHoras", "2"}, {"pOrdenar", "1"}}),
         golden("usuario_sintetico.jsonl")},
        // Carla's shares over the three companies with a margin row: 333, 333, 333, then 334.
        {kPlugin, janeiroFevereiro({{"pQuebra", "2"}, {"pTipo", "2"}, {"pRateioHoras", "3"}}),
         golden("usuario_analitico_margem.jsonl")},
    };
    for (const GoldenCase& caso : casos) {
        SCOPED_TRACE(caso.Golden);
        ExpectGoldenTranscript(caso);
    }
}

TEST_F(MonthlyUserHours, TextRendering) {
    ExpectGoldenText({kPlugin, janeiroFevereiro({}), golden("empresa_analitico.txt")});
}

TEST_F(MonthlyUserHours, PeriodsOfTwelveMonthsAcrossTheYearAndOfThirteen) {
    ExpectGoldenTranscript({kPlugin, periodo("01/11/2024", "31/10/2025", {{"pTipo", "1"}}),
                            golden("novembro_outubro.jsonl")});
    ExpectGoldenTranscript({kPlugin, periodo("01/11/2024", "30/11/2025", {}), golden("treze_meses.jsonl")});
}

// From 20 January to 10 February: February's heading and its equal shares are there.
TEST_F(MonthlyUserHours, EndMonthCountsWhateverTheDays) {
    ExpectGoldenTranscript({kPlugin, periodo("20/01/2025", "10/02/2025", {{"pRateioHoras", "2"}}),
                            golden("dia_inicial_depois_do_final.jsonl")});
}

TEST_F(MonthlyUserHours, RuleOutsideTheThreeRulesIsTheProportionalRule) {
    const std::string proporcional = transcript(janeiroFevereiro({{"pRateioHoras", "1"}}));
    for (const std::string regra : {"", "0", "4", "9"})
        EXPECT_EQ(transcript(janeiroFevereiro({{"pRateioHoras", regra}})), proporcional) << "'" << regra << "'";
}

TEST_F(MonthlyUserHours, Selections) {
    const std::string todas = transcript(janeiroFevereiro({{"pRateioHoras", "2"}}));
    // A company selection that matches no company filters nothing.
    EXPECT_EQ(transcript(janeiroFevereiro({{"pRateioHoras", "2"}, {"pCodigoEmpresa", "50-60"}})), todas);
    ExpectGoldenTranscript({kPlugin, janeiroFevereiro({{"pRateioHoras", "2"}, {"pCodigoEmpresa", "7; 12"},
                                                       {"pCodigoUsuario", "1-2"}, {"pTipo", "1"}}),
                            golden("selecao.jsonl")});
    EXPECT_EQ(PrintError(kPlugin, janeiroFevereiro({{"pCodigoEmpresa", "1;x"}})),
              "pCodigoEmpresa (Empresas): Inclusão inválida: '1;x'");
}

TEST_F(MonthlyUserHours, NothingPrintsWithoutTimeAndOnlyHeadingsForAnotherType) {
    EXPECT_EQ(transcript(periodo("01/03/2025", "31/03/2025", {})), "");
    const std::string cabecalhos = transcript(janeiroFevereiro({{"pTipo", "3"}}));
    EXPECT_NE(cabecalhos.find("\"section\":10"), std::string::npos);
    EXPECT_EQ(cabecalhos.find("\"section\":8"), std::string::npos);
    EXPECT_EQ(cabecalhos.find("progress"), std::string::npos);
}

// Other values would make the time query fail: the host refuses them before the report runs.
TEST_F(MonthlyUserHours, GroupingOrOrderOutsideItsValuesIsRefused) {
    EXPECT_EQ(PrintError(kPlugin, janeiroFevereiro({{"pQuebra", "3"}})),
              "pQuebra (Quebra): '3' não é um dos valores aceitos (1 - Empresa / Usuário, 2 - Usuário / Empresa)");
    EXPECT_EQ(PrintError(kPlugin, janeiroFevereiro({{"pOrdenar", "2"}})),
              "pOrdenar (Ordem): '2' não é um dos valores aceitos (0 - Código, 1 - Nome)");
}
