// Activities on tests/fixtures/atividades.sql: department 0 without cost centre, activity 5
// without department.

#include <gtest/gtest.h>

#include "registers/tests/SecoesImpressas.h"
#include "tests/support/Golden.h"

namespace {

// Every expected file of these tests is looked up by name under this plugin's golden directory.
std::string Golden(const std::string& nome) { return "registers/vLumORAtividade/golden/" + nome; }

}  // namespace

class Atividade : public ::testing::Test {
protected:
    // gtest builds a new fixture object for each test, so each test constructs its own database
    // from atividades.sql.
    TestDatabase database{"atividades.sql"};
};

TEST_F(Atividade, EachKindAndOrder) {
    // Runs nine cases, pTipoRel 0 to 2 against pOrdem 0, 1 and 9, and checks each against its own
    // transcript, such as tipo1-ordem0.jsonl.
    for (const std::string tipo : {"0", "1", "2"})
        for (const std::string ordem : {"0", "1", "9"}) {
            const std::string nome = "tipo" + tipo + "-ordem" + ordem + ".jsonl";
            // The trace puts the case's file name into any failure inside this loop.
            SCOPED_TRACE(nome);
            ExpectGoldenTranscript({"vLumORAtividade", {{"pTipoRel", tipo}, {"pOrdem", ordem}}, Golden(nome)});
        }
    // Only the case with pTipoRel 1 and pOrdem 0 is also checked as rendered text.
    ExpectGoldenText({"vLumORAtividade", {{"pTipoRel", "1"}, {"pOrdem", "0"}}, Golden("tipo1-ordem0.txt")});
}

TEST_F(Atividade, BothConditionsApply) {
    const auto porDepartamento = SecoesImpressas(
        "vLumORAtividade", {{"pTipoRel", "1"}, {"pCodigoAtividade", "1-3"}, {"pCodigoDptoEscrit", "1;2"}});
    // The activity range 1-3 and the departments 1;2 must both hold, so activity 3 is left out.
    EXPECT_EQ(ValoresImpressos(porDepartamento, 8, "R1"), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(ValoresImpressos(porDepartamento, 9, "RQuebra"),
              (std::vector<std::string>{"Departamento Escritório: 0001 - Contábil", "Departamento Escritório: 0002 - Fiscal"}));
    const auto porCentro = SecoesImpressas(
        "vLumORAtividade", {{"pTipoRel", "2"}, {"pCodigoAtividade", "3-6"}, {"pCodigoCentroCusto", "1"}});
    EXPECT_EQ(ValoresImpressos(porCentro, 8, "R1"), (std::vector<std::string>{"3", "6"}));
    EXPECT_EQ(ValoresImpressos(porCentro, 9, "RQuebra"), (std::vector<std::string>{"Centro Custo: 0001 - Produção"}));
    ExpectGoldenTranscript({"vLumORAtividade",
                            {{"pTipoRel", "1"}, {"pCodigoAtividade", "1-3"}, {"pCodigoDptoEscrit", "1;2"}},
                            Golden("duas-condicoes.jsonl")});
}

// Department 0 comes first and gets no heading; activity 5 without department is left out.
TEST_F(Atividade, GroupZeroHasNoHeading) {
    const auto secoes = SecoesImpressas("vLumORAtividade", {{"pTipoRel", "1"}, {"pOrdem", "0"}});
    EXPECT_EQ(ValoresImpressos(secoes, 8, "R1"), (std::vector<std::string>{"4", "1", "6", "2", "3"}));
    std::vector<int> ordem;
    for (const SecaoImpressa& secao : secoes) ordem.push_back(secao.secao);
    // Section 1 prints once. Activity 4 of department 0 prints with no heading (9). Each later
    // department has a 9 before its lines, and a 10 before that heading. So 10 never follows the
    // department-0 group directly.
    EXPECT_EQ(ordem, (std::vector<int>{1, 8, 9, 8, 8, 10, 9, 8, 10, 9, 8}));
}

TEST_F(Atividade, InvalidInclusionStopsThePrint) {
    // An empty entry between the semicolons makes the print fail with this message, and no
    // sections are printed.
    EXPECT_EQ(PrintError("vLumORAtividade", {{"pTipoRel", "0"}, {"pCodigoAtividade", "1;;3"}}),
              "pCodigoAtividade (Atividades): Inclusão inválida: '1;;3'");
}
