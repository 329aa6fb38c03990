// The stock position on tests/fixtures/estoque.sql (balances and prices in the fixture's header),
// and on the fixtures of a requisition made during the day and of fractional quantities.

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
    // The padded " 1 " checks the Trim of pListarZerado. The golden name uses the trimmed value,
    // which gives four files.
    for (const std::string zerado : {"0", " 1 "})
        for (const std::string semMov : {"0", "1"}) {
            // The file name is built from both parameters, for example zerado1-semmov0.jsonl.
            const std::string nome = "zerado" + Trim(zerado) + "-semmov" + semMov + ".jsonl";
            SCOPED_TRACE(nome);
            ExpectGoldenTranscript({"vLumORPosicaoEstoque",
                                    {{"pDataEmissao", "31/03/2025"}, {"pListarZerado", zerado}, {"pListaSemMov", semMov}},
                                    Golden(nome)});
        }
}

TEST_F(PosicaoEstoque, FiguresWorkedOutByHand) {
    // With pListarZerado at 1, zero balances such as Pasta's and Envelope's are listed.
    const auto secoes = SecoesImpressas("vLumORPosicaoEstoque", {{"pDataEmissao", "31/03/2025"}, {"pListarZerado", "1"}});
    // Materials appear in the order the data gives them, one section 8 each.
    EXPECT_EQ(ValoresImpressos(secoes, 8, "pDescrMatl"),
              (std::vector<std::string>{"Papel", "Caneta", "Grampo", "Toner", "Pasta", "Envelope", "Clipe", "Fita"}));
    EXPECT_EQ(ValoresImpressos(secoes, 8, "pSaldo"),
              (std::vector<std::string>{"25,00", "12,00", "4,00", "3,00", "0,00", "0,00", "5,00", "3,00"}));
    // Papel: 90 per box of 10 is the first price of its last date; Fita: bought with quantity 0.
    EXPECT_EQ(ValoresImpressos(secoes, 8, "pVlrEstoqueUltCusto"),
              (std::vector<std::string>{"9,000000", "4,000000", "10,000000", "5,000000", "0,000000", "2,000000",
                                        "1,000000", "0,000000"}));
    // Caneta and Pasta lie below their minimum, and Clipe and Fita above their maximum. No
    // material carries both marks.
    EXPECT_EQ(ValoresImpressos(secoes, 8, "R1"), (std::vector<std::string>{"", "*", "", "", "*", "", "", ""}));
    EXPECT_EQ(ValoresImpressos(secoes, 8, "R2"), (std::vector<std::string>{"", "", "", "", "", "", "*", "*"}));
}

TEST_F(PosicaoEstoque, PurchaseWithATimeOfDayCountsOnItsDate) {
    // The position date equals the date of a purchase made at a time of day. That purchase still
    // sets a balance of 20 and a unit value of 10.
    const auto secoes = SecoesImpressas("vLumORPosicaoEstoque", {{"pDataEmissao", "05/03/2025"}});
    ASSERT_FALSE(secoes.empty());
    EXPECT_EQ(ValoresImpressos(secoes, 8, "pSaldo").front(), "20,00");
    EXPECT_EQ(ValoresImpressos(secoes, 8, "pVlrEstoqueUltCusto").front(), "10,000000");
}

TEST_F(PosicaoEstoque, DateBeforeEveryPurchase) {
    // No purchase lies on or before 01/02/2025, so no material finds a last purchase and every
    // unit value is 0.
    ExpectGoldenTranscript({"vLumORPosicaoEstoque", {{"pDataEmissao", "01/02/2025"}}, Golden("antes-das-compras.jsonl")});
}

TEST_F(PosicaoEstoque, TextRendering) {
    ExpectGoldenText({"vLumORPosicaoEstoque", {{"pDataEmissao", "31/03/2025"}}, Golden("marco.txt")});
}

TEST_F(PosicaoEstoque, EmptyDateIsRefusedNamingIt) {
    // The refusal names both the parameter and its caption.
    EXPECT_EQ(PrintError("vLumORPosicaoEstoque", {{"pDataEmissao", ""}}),
              "pDataEmissao (Posição em): parâmetro obrigatório não informado");
    const SaidaVlum saida = ExecutarVlum("print vLumORPosicaoEstoque --db " + database.Path() + " -p pDataEmissao=");
    EXPECT_EQ(saida.status, 1);
    EXPECT_NE(saida.erro.find("pDataEmissao (Posição em)"), std::string::npos) << saida.erro;
    // Nothing reaches the standard output when the date is refused.
    EXPECT_TRUE(saida.saida.empty());
}

// tests/fixtures/estoque-requisicao-hora.sql: a requisition made at 10:00 counts on its day.
TEST(PosicaoEstoqueRequisicao, RequisitionWithATimeOfDayCountsOnItsDate) {
    TestDatabase database("estoque-requisicao-hora.sql");
    struct Caso {
        std::string data, listaSemMov;
        std::vector<std::string> materiais, saldos;
    };
    // On 10/03, the requisition made that day lowers Papel from 10,00 to 6,00 and Grampo from 0,00
    // to -2,00. On 09/03, Grampo's zero balance is listed only because it has no movement and
    // pListaSemMov is 1. Caneta is listed on 09/03 with pListaSemMov 1 and is absent on 10/03 with
    // pListaSemMov 0.
    const std::vector<Caso> casos = {
        {"10/03/2025", "0", {"Papel", "Grampo"}, {"6,00", "-2,00"}},
        {"09/03/2025", "1", {"Papel", "Caneta", "Grampo"}, {"10,00", "5,00", "0,00"}},
    };
    for (const Caso& caso : casos) {
        // Failures are labelled with the position date of the case.
        SCOPED_TRACE(caso.data);
        const auto secoes =
            SecoesImpressas("vLumORPosicaoEstoque", {{"pDataEmissao", caso.data}, {"pListaSemMov", caso.listaSemMov}});
        EXPECT_EQ(ValoresImpressos(secoes, 8, "pDescrMatl"), caso.materiais);
        EXPECT_EQ(ValoresImpressos(secoes, 8, "pSaldo"), caso.saldos);
    }
}

// tests/fixtures/estoque-fracoes.sql: balances are taken at the four decimals of the stored
// quantities, so a sum that should be 0 is 0, and 9,996 stays below a minimum of 10.
TEST(PosicaoEstoqueFracoes, BalancesAtTheScaleOfTheQuantities) {
    TestDatabase database("estoque-fracoes.sql");
    struct Caso {
        std::string listarZerado;
        std::vector<std::string> materiais, saldos, abaixoMinimo, acimaMaximo;
    };
    // With pListarZerado at 0, Papel and Caneta drop out because their balances are exactly 0.
    // Toner's 20,004 prints as 20,00 yet is marked above its maximum of 20.
    const std::vector<Caso> casos = {
        {"0", {"Grampo", "Toner"}, {"10,00", "20,00"}, {"*", ""}, {"", "*"}},
        {"1",
         {"Papel", "Caneta", "Grampo", "Toner"},
         {"0,00", "0,00", "10,00", "20,00"},
         {"", "", "*", ""},
         {"", "", "", "*"}},
    };
    for (const Caso& caso : casos) {
        // Failures are labelled with the pListarZerado value of the case.
        SCOPED_TRACE(caso.listarZerado);
        const auto secoes =
            SecoesImpressas("vLumORPosicaoEstoque", {{"pDataEmissao", "31/03/2025"}, {"pListarZerado", caso.listarZerado}});
        EXPECT_EQ(ValoresImpressos(secoes, 8, "pDescrMatl"), caso.materiais);
        EXPECT_EQ(ValoresImpressos(secoes, 8, "pSaldo"), caso.saldos);
        EXPECT_EQ(ValoresImpressos(secoes, 8, "R1"), caso.abaixoMinimo);
        EXPECT_EQ(ValoresImpressos(secoes, 8, "R2"), caso.acimaMaximo);
    }
}
