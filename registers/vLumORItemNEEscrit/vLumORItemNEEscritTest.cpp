// Incoming invoices on tests/fixtures/estoque.sql (supplier 0 first) and on a single invoice.

#include <gtest/gtest.h>

#include "registers/tests/SecoesImpressas.h"
#include "tests/support/Golden.h"

namespace {

std::string Golden(const std::string& nome) { return "registers/vLumORItemNEEscrit/golden/" + nome; }

}  // namespace

TEST(ItemNEEscrit, InvoicesWithTheirItemTotals) {
    const TestDatabase database{"estoque.sql"};
    ExpectGoldenTranscript({"vLumORItemNEEscrit", {}, Golden("notas.jsonl")});
    ExpectGoldenText({"vLumORItemNEEscrit", {}, Golden("notas.txt")});
    // Invoice values 100 + 250 + 95 + 135 + 30, items 100 + 240 + 95 + 135 + 30.
    const auto secoes = SecoesImpressas("vLumORItemNEEscrit", {});
    // 100 + 250 + 95 + 135 + 30 gives 610,00 for the invoices. The second invoice's items add to
    // 240, so the items total 600,00.
    EXPECT_EQ(ValoresImpressos(secoes, 11, "pTotalNotas"), (std::vector<std::string>{"610,00"}));
    EXPECT_EQ(ValoresImpressos(secoes, 11, "pTotalItens"), (std::vector<std::string>{"600,00"}));
    EXPECT_EQ(ValoresImpressos(secoes, 9, "pTotaItensNota"),
              (std::vector<std::string>{"100,00", "240,00", "95,00", "135,00", "30,00"}));
    // Supplier 0 opens the listing: no section 10 before the second invoice.
    std::vector<int> ordem;
    // Section numbers are collected in the order they were printed.
    for (const SecaoImpressa& secao : secoes) ordem.push_back(secao.secao);
    // Section 1 comes first. Each invoice then prints 9 followed by one 8 per item. Section 10
    // appears before the third and later invoices and once more before the final 11.
    EXPECT_EQ(ordem, (std::vector<int>{1, 9, 8, 8, 9, 8, 8, 10, 9, 8, 8, 10, 9, 8, 8, 10, 9, 8, 10, 11}));
}

TEST(ItemNEEscrit, SingleInvoice) {
    const TestDatabase database{"estoque-nota-unica.sql"};
    // With one invoice, the loop prints 9 and its items once. Sections 10 and 11 follow after the
    // loop.
    ExpectGoldenTranscript({"vLumORItemNEEscrit", {}, Golden("nota-unica.jsonl")});
}
