// Materials outside their stock limits on tests/fixtures/estoque.sql and estoque-fracoes.sql.

#include <gtest/gtest.h>

#include "registers/tests/SecoesImpressas.h"
#include "tests/support/Golden.h"

namespace {

// Golden files are looked up by name under this report's golden directory.
std::string Golden(const std::string& nome) { return "registers/vLumOREstoqueMaximo/golden/" + nome; }

}  // namespace

class EstoqueMaximo : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so each test gets its own estoque.sql database.
    TestDatabase database{"estoque.sql"};
};

TEST_F(EstoqueMaximo, AboveMaximumAndBelowMinimum) {
    ExpectGoldenTranscript({"vLumOREstoqueMaximo", {{"pTipoEstoque", "1"}}, Golden("acima-maximo.jsonl")});
    ExpectGoldenTranscript({"vLumOREstoqueMaximo", {{"pTipoEstoque", "2"}}, Golden("abaixo-minimo.jsonl")});
    // The text rendering is checked for the above-maximum kind only.
    ExpectGoldenText({"vLumOREstoqueMaximo", {{"pTipoEstoque", "1"}}, Golden("acima-maximo.txt")});
}

// Grampo ends equal to its maximum and Toner equal to its minimum: neither is listed.
TEST_F(EstoqueMaximo, BalancesEqualToALimitAreNotListed) {
    const auto acima = SecoesImpressas("vLumOREstoqueMaximo", {{"pTipoEstoque", "1"}});
    // Fita has a maximum of 0,00 and a balance of 3,00, so a zero maximum still counts as a limit
    // and Fita is listed.
    EXPECT_EQ(ValoresImpressos(acima, 8, "pDescrMatl"), (std::vector<std::string>{"Clipe", "Fita"}));
    // Values print with a comma as decimal separator, as FormatFloat renders "#0.00" here.
    EXPECT_EQ(ValoresImpressos(acima, 8, "pSaldo"), (std::vector<std::string>{"5,00", "3,00"}));
    EXPECT_EQ(ValoresImpressos(acima, 8, "pEstoqueMaximo"), (std::vector<std::string>{"3,00", "0,00"}));
    // Kind 7 is not 1, so it selects the minimum check and the pEstoqueMinimo parameter.
    const auto abaixo = SecoesImpressas("vLumOREstoqueMaximo", {{"pTipoEstoque", "7"}});
    EXPECT_EQ(ValoresImpressos(abaixo, 8, "pDescrMatl"), (std::vector<std::string>{"Caneta", "Pasta"}));
    // Pasta is listed with a balance of 0,00, which lies below its positive minimum.
    EXPECT_EQ(ValoresImpressos(abaixo, 8, "pSaldo"), (std::vector<std::string>{"12,00", "0,00"}));
}

TEST_F(EstoqueMaximo, EmptyKindStopsThePrint) {
    // PrintError returns the message that stops the print when pTipoEstoque is empty.
    EXPECT_EQ(PrintError("vLumOREstoqueMaximo", {{"pTipoEstoque", ""}}), "'' não é um valor inteiro válido");
    // The same empty kind passed through the command line must exit with status 1 and put the
    // message on the error output.
    const SaidaVlum saida = ExecutarVlum("print vLumOREstoqueMaximo --db " + database.Path() + " -p pTipoEstoque=");
    EXPECT_EQ(saida.status, 1);
    EXPECT_NE(saida.erro.find("não é um valor inteiro válido"), std::string::npos) << saida.erro;
}

// tests/fixtures/estoque-fracoes.sql: Papel and Caneta end at 0, equal to their limit, although
// their binary sums do not; Grampo 9,996 and Toner 20,004 lie outside limits they print equal to.
TEST(EstoqueMaximoFracoes, BalancesAtTheScaleOfTheQuantities) {
    TestDatabase database("estoque-fracoes.sql");
    struct Caso {
        std::string tipo, limite;
        std::vector<std::string> materiais, saldos, limites;
    };
    // Each case expects its balance and its limit to print as the same string. This shows the
    // check runs on the unrounded values, while only the printed text is rounded to two decimals.
    const std::vector<Caso> casos = {
        {"1", "pEstoqueMaximo", {"Toner"}, {"20,00"}, {"20,00"}},
        {"2", "pEstoqueMinimo", {"Grampo"}, {"10,00"}, {"10,00"}},
    };
    for (const Caso& caso : casos) {
        // Failures are labelled with the kind of the case that produced them.
        SCOPED_TRACE(caso.tipo);
        const auto secoes = SecoesImpressas("vLumOREstoqueMaximo", {{"pTipoEstoque", caso.tipo}});
        EXPECT_EQ(ValoresImpressos(secoes, 8, "pDescrMatl"), caso.materiais);
        EXPECT_EQ(ValoresImpressos(secoes, 8, "pSaldo"), caso.saldos);
        EXPECT_EQ(ValoresImpressos(secoes, 8, caso.limite), caso.limites);
    }
}
