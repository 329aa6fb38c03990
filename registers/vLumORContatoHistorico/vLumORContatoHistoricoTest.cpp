// Contact history on tests/fixtures/contatos.sql.

#include <gtest/gtest.h>

#include "registers/tests/SecoesImpressas.h"
#include "tests/support/Golden.h"

class ContatoHistorico : public ::testing::Test {
protected:
    TestDatabase database{"contatos.sql"};
};

TEST_F(ContatoHistorico, DurationsAndDetailLines) {
    ExpectGoldenTranscript({"vLumORContatoHistorico", {}, "registers/vLumORContatoHistorico/golden/historico.jsonl"});
    ExpectGoldenText({"vLumORContatoHistorico", {}, "registers/vLumORContatoHistorico/golden/historico.txt"});
}

// Ordered by contact and date: 7 (59 and 6000 minutes), then 42 (125 and 0); the empty
// detail prints no line, the RTF's empty paragraph prints an empty one.
TEST_F(ContatoHistorico, FiguresWorkedOutByHand) {
    const auto secoes = SecoesImpressas("vLumORContatoHistorico", {});
    EXPECT_EQ(ValoresImpressos(secoes, 8, "pPrevisaoTempo"),
              (std::vector<std::string>{"00:59", "100:00", "02:05", "00:00"}));
    EXPECT_EQ(ValoresImpressos(secoes, 9, "pTextoContato"),
              (std::vector<std::string>{"Ligação sem retorno.", "Linha \\ um", "", "Linha três", "Reunião com José",
                                        "documentação entregue"}));
    std::vector<int> ordem;
    for (const SecaoImpressa& secao : secoes) ordem.push_back(secao.secao);
    EXPECT_EQ(ordem, (std::vector<int>{1, 8, 9, 8, 9, 9, 9, 8, 9, 9, 8}));
}
