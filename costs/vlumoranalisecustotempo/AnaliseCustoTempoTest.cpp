// The time-cost analysis on tests/fixtures/custotempo.sql, against golden transcripts: each
// office cost listing followed by the analysis under the three rules of the office hours, the
// listings that end the run, a company range, and the parameter values outside the choices.
//
// From 15 to 31 March 2025, by hand (rule 1): Sofia's 900 office seconds go to Delta and Alfa in
// proportion to her 1 200 and 2 400 client seconds, 1 500 and 3 000 s; Bruno has office time only
// and is listed under "**** Horas Somente Globais" in every company; Carla has no cost per hour
// up to the period end (0, hours still count); suporte#q is absent. Rule 2 gives Bruno 250 s in
// each of the 4 companies. The fixed cost 1 800,00 over the labour 116,67 gives the rate.

#include <gtest/gtest.h>

#include "tests/support/Golden.h"
#include "tests/support/TestDatabase.h"
#include "host/TranscriptRenderer.h"

namespace {

const std::string kPlugin = "vlumoranalisecustotempo";

std::string golden(const std::string& nome) { return "costs/" + kPlugin + "/golden/" + nome; }

ParameterValues comPeriodo(const std::string& competencia, ParameterValues parametros) {
    parametros.insert(parametros.begin(), {"pCompet", competencia});
    return parametros;
}

ParameterValues marco(ParameterValues parametros) { return comPeriodo("15/03/2025", std::move(parametros)); }

std::string transcricao(const ParameterValues& parametros) {
    return RenderTranscript(*PrintPlugin(kPlugin, parametros).Report);
}

// The three rules after one listing's parameters.
std::vector<GoldenCaso> tresRegras(const ParameterValues& listagem) {
    std::vector<GoldenCaso> casos;
    for (const std::string regra : {"1", "2", "3"}) {
        ParameterValues parametros = marco(listagem);
        parametros.emplace_back("pRateioHoras", regra);
        casos.push_back({"pRateioHoras " + regra, parametros});
    }
    return casos;
}

}  // namespace

class TimeCostAnalysis : public ::testing::Test {
protected:
    TestDatabase database{"custotempo.sql"};
};

TEST_F(TimeCostAnalysis, EachListingFollowedByTheAnalysisUnderEachRule) {
    const std::vector<std::pair<ParameterValues, std::string>> listagens = {
        {{{"pQuebraTotDpto", "1"}, {"pTipo", "2"}}, "contas-sintetico.jsonl"},
        {{{"pQuebraTotDpto", "1"}, {"pTipo", "1"}, {"pOrdenar", "2"}}, "contas-analitico.jsonl"},
        {{{"pQuebraTotDpto", "1"}, {"pTipo", "1"}, {"pOrdenar", "3"}, {"pQuebrarLinhaTitulo", "1"}}, "contas-arvore.jsonl"},
        {{{"pQuebraTotDpto", "2"}, {"pTipo", "2"}}, "departamentos-sintetico.jsonl"},
        {{{"pQuebraTotDpto", "2"}, {"pTipo", "1"}, {"pOrdenar", "1"}}, "departamentos-analitico.jsonl"},
        {{{"pQuebraTotDpto", "2"}, {"pTipo", "1"}, {"pOrdenar", "3"}}, "departamentos-arvore.jsonl"},
    };
    for (const auto& [parametros, arquivo] : listagens) {
        SCOPED_TRACE(arquivo);
        ExpectGoldenCasos(kPlugin, golden(arquivo), tresRegras(parametros));
    }
}

TEST_F(TimeCostAnalysis, TextRendering) {
    ExpectGoldenText({kPlugin, marco({{"pQuebraTotDpto", "2"}, {"pTipo", "1"}, {"pOrdenar", "1"}}), golden("departamentos.txt"),
                      "Mensagem\n"
                      "Informação: Empresa: 0002 - Alfa Comércio Ltda - Sem margem de lucro configurada\n"
                      "Informação: Empresa: 0003 - Gama Indústria ME - Sem margem de lucro configurada\n"});
}

// April has time but no fixed costs: the analytic listing by account and its tree end the run
// before anything prints; the other listings print their empty blocks and go on.
TEST_F(TimeCostAnalysis, MonthWithoutFixedCosts) {
    for (const std::string ordem : {"1", "2", "3"})
        EXPECT_EQ(transcricao(comPeriodo("01/04/2025", {{"pQuebraTotDpto", "1"}, {"pTipo", "1"}, {"pOrdenar", ordem}})), "")
            << ordem;
    ExpectGoldenCasos(kPlugin, golden("abril-sem-custo-fixo.jsonl"),
                      {{"contas, sintético", comPeriodo("01/04/2025", {{"pQuebraTotDpto", "1"}, {"pTipo", "2"}})},
                       {"departamentos, sintético", comPeriodo("01/04/2025", {{"pQuebraTotDpto", "2"}, {"pTipo", "2"}})},
                       {"departamentos, analítico", comPeriodo("01/04/2025", {{"pQuebraTotDpto", "2"}, {"pTipo", "1"}})},
                       {"departamentos, classificação", comPeriodo("01/04/2025", {{"pQuebraTotDpto", "2"}, {"pTipo", "1"}, {"pOrdenar", "3"}})}});
}

// Companies 2 to 40000 under rule 2: Delta is not listed, and the zero-time rows are built for
// the companies of the range only, while the equal share still divides by the 4 companies.
TEST_F(TimeCostAnalysis, CompanyRange) {
    ExpectGoldenTranscript({kPlugin, marco({{"pQuebraTotDpto", "1"}, {"pTipo", "2"}, {"pRateioHoras", "2"},
                                            {"pCodigoEmpresa", " 2 - 40000 "}}),
                            golden("faixa-empresas.jsonl")});
}

// The period runs from the day typed: from the 1st, Sofia's 500 s of the 5th on Delta and
// Carla's 7 200 s of the 3rd on Gama count; the cost listing takes the whole month either way.
TEST_F(TimeCostAnalysis, PeriodStartsOnTheDayTyped) {
    ExpectGoldenTranscript({kPlugin, comPeriodo("01/03/2025", {{"pQuebraTotDpto", "1"}, {"pTipo", "2"}}),
                            golden("desde-dia-primeiro.jsonl")});
}

// Fault mended: a rule other than 1, 2 or 3 is rule 1 (the run would otherwise look companies
// up in a list it never loaded).
TEST_F(TimeCostAnalysis, RuleOutsideTheThreeRulesIsTheProportionalRule) {
    const ParameterValues listagem = {{"pQuebraTotDpto", "1"}, {"pTipo", "2"}};
    ParameterValues proporcional = marco(listagem);
    proporcional.emplace_back("pRateioHoras", "1");
    const std::string esperado = transcricao(proporcional);
    for (const std::string regra : {"0", "7", "", "x"}) {
        ParameterValues parametros = marco(listagem);
        parametros.emplace_back("pRateioHoras", regra);
        EXPECT_EQ(transcricao(parametros), esperado) << "'" << regra << "'";
    }
}

// Fault mended: an analytic listing's order other than "1", "2" or "3" lists by code, as the
// cost table does.
TEST_F(TimeCostAnalysis, AnalyticListingOrderOutsideItsValuesIsByCode) {
    for (const std::string dpto : {"1", "2"}) {
        SCOPED_TRACE(dpto);
        EXPECT_EQ(transcricao(marco({{"pQuebraTotDpto", dpto}, {"pTipo", "1"}, {"pOrdenar", "9"}})),
                  transcricao(marco({{"pQuebraTotDpto", dpto}, {"pTipo", "1"}, {"pOrdenar", "1"}})));
    }
}

TEST_F(TimeCostAnalysis, ParameterErrors) {
    EXPECT_EQ(PrintError(kPlugin, {{"pCompet", "31/02/2025"}}), "pCompet (Competência (a partir do dia informado)): '31/02/2025' não é uma data válida");
    EXPECT_EQ(PrintError(kPlugin, marco({{"pCodigoEmpresa", "1;x"}, {"pRateioHoras", "2"}})),
              "pCodigoEmpresa (Empresas): Inclusão inválida: '1;x'");
}

// Delta under rule 1, by hand: the rate is 1 800,00 / 116,67 (Sofia 4 500 s at 80, Bruno 1 000 s
// at 60, Carla at 0) = 15,428571; Sofia's 1 500 s cost 33,33 and carry 514,29; Bruno's office
// share 1 000 x 1 200 / 9 000 = 133 s costs 2,22, times the rate 34,25. The fixed-cost share
// (33,333 + 2,217) x 15,428571 = 548,49 plus the variable 40,00 gives 588,49; 10 % margin 58,85;
// to charge 647,34.
TEST_F(TimeCostAnalysis, FirstCompanyWorkedOutByHand) {
    const PrintedReport impresso = PrintPlugin(kPlugin, marco({{"pQuebraTotDpto", "1"}, {"pTipo", "2"}}));
    std::vector<std::string> linhas;
    for (const TkpxEvent& evento : impresso.Report->Events()) {
        const auto* secao = std::get_if<TkpxSectionPrinted>(&evento);
        if (!secao || (secao->Section != 15 && secao->Section != 16)) continue;
        std::string linha;
        for (const auto& [objeto, texto] : secao->Captions) linha += texto + "|";
        linhas.push_back(linha);
        if (linhas.size() == 7) break;
    }
    EXPECT_EQ(linhas, (std::vector<std::string>{
                          "|Usuário|Qtde Horas|Custo p/ Hora|Custo Total|Custo Fixo|",
                          "1|Sofia Ramos|00000:25|80,00|33,33|514,29|",
                          "2|Bruno Lima|00000:02|60,00|2,22|34,25|",
                          "|Variáveis||||40,00|",
                          "Total: |00000:27|35,55|588,49|",
                          "||Margem Lucro: |58,85|",
                          "||Valor a ser cobrado: |647,34|",
                      }));
}
