// Stock movement from 10/03/2025 on tests/fixtures/estoque.sql.

#include <gtest/gtest.h>

#include "registers/tests/SecoesImpressas.h"
#include "tests/support/Golden.h"

namespace {

std::string Golden(const std::string& nome) { return "registers/vLumORMovimentoEstoque/golden/" + nome; }

}  // namespace

class MovimentoEstoque : public ::testing::Test {
protected:
    TestDatabase database{"estoque.sql"};
};

TEST_F(MovimentoEstoque, MovementsWithOpeningAndRunningBalances) {
    ExpectGoldenTranscript({"vLumORMovimentoEstoque", {{"pDataIni", "10/03/2025"}}, Golden("a-partir-10-03.jsonl")});
    ExpectGoldenText({"vLumORMovimentoEstoque", {{"pDataIni", "10/03/2025"}}, Golden("a-partir-10-03.txt")});
}

// Papel: 20 entered on 05/03; Caneta: 20 entered, 5 requisitioned; Toner: entered on the start
// date itself; Envelope: 10 entered, 4 requisitioned.
TEST_F(MovimentoEstoque, OpeningBalancesWorkedOutByHand) {
    // Opening balances are listed in material order, one section 9 per material, six in all.
    const auto secoes = SecoesImpressas("vLumORMovimentoEstoque", {{"pDataIni", "10/03/2025"}});
    // Envelope has 10 entered and 4 requisitioned, so its opening balance is 6. Toner's entry is
    // on the start date itself, and the query's strict comparison leaves it out, so Toner opens at
    // 0.
    EXPECT_EQ(ValoresImpressos(secoes, 9, "pSaldoAnterior"),
              (std::vector<std::string>{"20,000000000", "15,000000000", "0,000000000", "6,000000000", "0,000000000",
                                        "0,000000000"}));
    // Papel starts at 20, and each later line adds that movement's quantity to the running
    // balance.
    EXPECT_EQ(ValoresImpressos(secoes, 10, "pSaldo"),
              (std::vector<std::string>{"30,000000000", "40,000000000", "25,000000000", "12,000000000", "5,000000000",
                                        "3,000000000", "0,000000000", "5,000000000", "3,000000000"}));
    const auto datas = ValoresImpressos(secoes, 10, "pData");
    ASSERT_EQ(datas.size(), 9u);
    EXPECT_EQ(datas[0], "10/03/2025");
    // The second movement shares the first one's date and material, so its date is blank.
    EXPECT_EQ(datas[1], "");
    // Six materials give five sections 12, because none follows the last material.
    EXPECT_EQ(ValoresImpressos(secoes, 12, "pData").size(), 5u);
}
