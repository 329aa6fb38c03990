// The stock position on tests/fixtures/estoque.sql (balances and prices in the fixture's header).

#include <gtest/gtest.h>

#include "registers/tests/SecoesImpressas.h"
#include "platform/util/SysUtils.h"
#include "tests/support/Golden.h"

namespace {

std::string Golden(const std::string& nome) { return "registers/vLumORPosicaoEstoque/golden/" + nome; }

}  // namespace

class PosicaoEstoque : public ::testing::Test {
protected:
    TestDatabase database{"estoque.sql"};
};

TEST_F(PosicaoEstoque, ZeroBalancesAndMaterialsWithoutMovement) {
    for (const std::string zerado : {"0", " 1 "})
        for (const std::string semMov : {"0", "1"}) {
            const std::string nome = "zerado" + Trim(zerado) + "-semmov" + semMov + ".jsonl";
            SCOPED_TRACE(nome);
            ExpectGoldenTranscript({"vLumORPosicaoEstoque",
                                    {{"pDataEmissao", "31/03/2025"}, {"pListarZerado", zerado}, {"pListaSemMov", semMov}},
                                    Golden(nome)});
        }
}

TEST_F(PosicaoEstoque, FiguresWorkedOutByHand) {
    const auto secoes = SecoesImpressas("vLumORPosicaoEstoque", {{"pDataEmissao", "31/03/2025"}, {"pListarZerado", "1"}});
    EXPECT_EQ(ValoresImpressos(secoes, 8, "pDescrMatl"),
              (std::vector<std::string>{"Papel", "Caneta", "Grampo", "Toner", "Pasta", "Envelope", "Clipe", "Fita"}));
    EXPECT_EQ(ValoresImpressos(secoes, 8, "pSaldo"),
              (std::vector<std::string>{"25,00", "12,00", "4,00", "3,00", "0,00", "0,00", "5,00", "3,00"}));
    // Papel: 90 per box of 10 is the first price of its last date; Fita: bought with quantity 0.
    EXPECT_EQ(ValoresImpressos(secoes, 8, "pVlrEstoqueUltCusto"),
              (std::vector<std::string>{"9,000000", "4,000000", "10,000000", "5,000000", "0,000000", "2,000000",
                                        "1,000000", "0,000000"}));
    EXPECT_EQ(ValoresImpressos(secoes, 8, "R1"), (std::vector<std::string>{"", "*", "", "", "*", "", "", ""}));
    EXPECT_EQ(ValoresImpressos(secoes, 8, "R2"), (std::vector<std::string>{"", "", "", "", "", "", "*", "*"}));
}

TEST_F(PosicaoEstoque, PurchaseWithATimeOfDayCountsOnItsDate) {
    const auto secoes = SecoesImpressas("vLumORPosicaoEstoque", {{"pDataEmissao", "05/03/2025"}});
    ASSERT_FALSE(secoes.empty());
    EXPECT_EQ(ValoresImpressos(secoes, 8, "pSaldo").front(), "20,00");
    EXPECT_EQ(ValoresImpressos(secoes, 8, "pVlrEstoqueUltCusto").front(), "10,000000");
}

TEST_F(PosicaoEstoque, DateBeforeEveryPurchase) {
    ExpectGoldenTranscript({"vLumORPosicaoEstoque", {{"pDataEmissao", "01/02/2025"}}, Golden("antes-das-compras.jsonl")});
}

TEST_F(PosicaoEstoque, TextRendering) {
    ExpectGoldenText({"vLumORPosicaoEstoque", {{"pDataEmissao", "31/03/2025"}}, Golden("marco.txt")});
}

TEST_F(PosicaoEstoque, EmptyOrMalformedDateStopsThePrint) {
    EXPECT_EQ(PrintError("vLumORPosicaoEstoque", {{"pDataEmissao", ""}}), "'' não é uma data válida");
    const SaidaVlum saida = ExecutarVlum("print vLumORPosicaoEstoque --db " + database.Path() + " -p pDataEmissao=");
    EXPECT_EQ(saida.status, 1);
    EXPECT_NE(saida.erro.find("não é uma data válida"), std::string::npos) << saida.erro;
    EXPECT_TRUE(saida.saida.empty());
}
