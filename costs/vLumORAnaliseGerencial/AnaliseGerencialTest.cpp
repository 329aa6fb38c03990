// The management analysis on tests/fixtures/custotempo.sql from 15 to 31 March 2025, against
// golden transcripts: its two definitions on the same parameters, the management table in each
// order, and the choice of the layout by the definition's name.
//
// Unlike the time-cost analysis it takes USUARIO.CUSTOHORA (Carla 45 though she has no history
// yet), counts suporte#q, keeps the fractions of a second under rule 1 (suporte#q's 733,3 and
// 366,7 s) and lists company 40000.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/support/Golden.h"
#include "tests/support/TestDatabase.h"
#include "host/PluginDirectory.h"
#include "host/TextRenderer.h"
#include "host/TranscriptRenderer.h"

namespace {

const std::string kPlugin = "vLumORAnaliseGerencial";
const std::string kResumoHoras = "vLumRRAnaliseGerencialResumoHoras";

std::string golden(const std::string& nome) { return "costs/" + kPlugin + "/golden/" + nome; }

ParameterValues marco(ParameterValues parametros) {
    parametros.insert(parametros.begin(), {"pCompet", "15/03/2025"});
    return parametros;
}

// The definition of that name in place of the plug-in's own.
std::function<void(ReportDefinition&)> definicao(const std::string& nome) {
    return [nome](ReportDefinition& d) { d = ReportDefinition::Load(DefinitionPath(nome)); };
}

std::string transcricao(const std::string& nome, const ParameterValues& parametros) {
    return RenderTranscript(*PrintPlugin(kPlugin, parametros, definicao(nome)).Report);
}

// Several runs in one golden file, each after a line {"caso": name}.
void ExpectCasos(const std::string& arquivo, const std::vector<std::pair<std::string, std::pair<std::string, ParameterValues>>>& casos) {
    std::string texto;
    for (const auto& [caso, execucao] : casos)
        texto += nlohmann::ordered_json{{"caso", caso}}.dump() + "\n" + transcricao(execucao.first, execucao.second);
    ExpectMatchesGolden(golden(arquivo), texto);
}

// The sections printed, in order.
std::vector<int> secoes(const PrintedReport& impresso) {
    std::vector<int> numeros;
    for (const TkpxEvent& evento : impresso.Report->Events())
        if (const auto* secao = std::get_if<TkpxSectionPrinted>(&evento)) numeros.push_back(secao->Section);
    return numeros;
}

}  // namespace

class ManagementAnalysis : public ::testing::Test {
protected:
    TestDatabase database{"custotempo.sql"};
};

TEST_F(ManagementAnalysis, BothDefinitionsOnTheSameParametersUnderEachRule) {
    for (const std::string& nome : {kPlugin, kResumoHoras}) {
        SCOPED_TRACE(nome);
        std::vector<std::pair<std::string, std::pair<std::string, ParameterValues>>> casos;
        for (const std::string regra : {"1", "2", "3"})
            casos.push_back({"pRateioHoras " + regra, {nome, marco({{"pRateioHoras", regra}, {"pOrdenar", "1"}})}});
        ExpectCasos(nome == kPlugin ? "tabela-regras.jsonl" : "resumo-horas-regras.jsonl", casos);
    }
}

// "1" code (Delta, Alfa, Gama, Beta), "2" name (Alfa, Beta, Delta, Gama), "3" cost ascending
// (Gama, Delta, Beta, Alfa), anything else hours (Gama, Delta, Alfa, Beta), a blank order too.
TEST_F(ManagementAnalysis, EachOrderOfTheManagementTable) {
    std::vector<std::pair<std::string, std::pair<std::string, ParameterValues>>> casos;
    for (const std::string ordem : {"1", "2", "3", "4", ""})
        casos.push_back({"pOrdenar '" + ordem + "'", {kPlugin, marco({{"pRateioHoras", "1"}, {"pOrdenar", ordem}})}});
    ExpectCasos("tabela-ordens.jsonl", casos);
}

TEST_F(ManagementAnalysis, TextRendering) {
    // Companies 2 and 3 have no margin: a notice each, on standard error.
    const std::string semMargem = "Mensagem\n"
                                  "Informação: Empresa: 0002 - Alfa Comércio Ltda - Sem margem de lucro configurada\n"
                                  "Informação: Empresa: 0003 - Gama Indústria ME - Sem margem de lucro configurada\n";
    ExpectGoldenText({kPlugin, marco({{"pOrdenar", "2"}}), golden("tabela.txt"), semMargem});
    const PrintedReport resumo = PrintPlugin(kPlugin, marco({}), definicao(kResumoHoras));
    ExpectMatchesGolden(golden("resumo-horas.txt"), RenderText(*resumo.Report));
    EXPECT_EQ(TextMessages(*resumo.Report), semMargem);
}

// The layout is chosen by the running definition's name containing
// "vLumRRAnaliseGerencialResumoHoras", case counting: the hours summary prints its user lines in
// section 10, the management table never does.
TEST_F(ManagementAnalysis, DefinitionNameChoosesTheLayout) {
    auto comNome = [](const std::string& nome) {
        return [nome](ReportDefinition& d) {
            d = ReportDefinition::Load(DefinitionPath(kResumoHoras));
            d.Name = nome;
        };
    };
    auto temLinhasDeUsuario = [&](const std::string& nome) {
        const std::vector<int> impressas = secoes(PrintPlugin(kPlugin, marco({}), comNome(nome)));
        return std::find(impressas.begin(), impressas.end(), 10) != impressas.end();
    };
    EXPECT_TRUE(temLinhasDeUsuario(kResumoHoras));
    EXPECT_TRUE(temLinhasDeUsuario("Cópia de vLumRRAnaliseGerencialResumoHoras (2)"));
    EXPECT_FALSE(temLinhasDeUsuario("vlumrranalisegerencialresumohoras"));
    EXPECT_FALSE(temLinhasDeUsuario(kPlugin));
}

// Fault mended: a company code above 32 767 is held whole in the management table.
TEST_F(ManagementAnalysis, CompanyCodeAbove16Bits) {
    const std::string tabela = transcricao(kPlugin, marco({}));
    EXPECT_NE(tabela.find("\"RD01\":\"40000 - Beta Serviços S.A.\""), std::string::npos);
}

// Fault mended: a rule other than 1, 2 or 3 is rule 1 in both layouts.
TEST_F(ManagementAnalysis, RuleOutsideTheThreeRulesIsTheProportionalRule) {
    for (const std::string& nome : {kPlugin, kResumoHoras}) {
        const std::string proporcional = transcricao(nome, marco({{"pRateioHoras", "1"}}));
        for (const std::string regra : {"0", "7"})
            EXPECT_EQ(transcricao(nome, marco({{"pRateioHoras", regra}})), proporcional) << nome << " '" << regra << "'";
    }
}

// Delta under rule 1, by hand: the users' labour 112,50 + 16,67 + 67,50 + 9,17 = 205,83 (at
// USUARIO's cost per hour, suporte#q counted) spreads the fixed 1 800,00 at 8,744939; Delta's
// hours are Sofia's 1 500 s, suporte#q's 733 s (600 + 600 x 200 / 900) and Bruno's office share
// 1 000 x 1 800 / 9 900 = 182 s, 2 415 s; their cost 37,50 + 6,11 + 3,03 = 46,64 gives the share
// 407,88, plus the variable 40,00: 447,88; with the 10 % margin 492,67.
TEST_F(ManagementAnalysis, FirstCompanyWorkedOutByHand) {
    const PrintedReport impresso = PrintPlugin(kPlugin, marco({{"pOrdenar", "1"}}));
    for (const TkpxEvent& evento : impresso.Report->Events()) {
        const auto* secao = std::get_if<TkpxSectionPrinted>(&evento);
        if (!secao || secao->Section != 8) continue;
        std::string linha;
        for (const auto& [objeto, texto] : secao->Captions) linha += texto + "|";
        EXPECT_EQ(linha, "0001 - Delta Transportes Ltda|0:40:15|447,88|492,67|");
        return;
    }
    FAIL() << "nenhuma linha impressa";
}
