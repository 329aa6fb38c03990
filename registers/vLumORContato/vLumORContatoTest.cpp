// Contact list on tests/fixtures/contatos.sql.

#include <gtest/gtest.h>

#include "registers/tests/SecoesImpressas.h"
#include "tests/support/Golden.h"

// In the fixture, the first contact has no e-mail, and the third row repeats the second contact,
// so both of its cells print empty.
TEST(Contato, RepeatedRowsOfAContactPrintEmpty) {
    // The database is held for the whole test so that every print below reads the same fixture.
    const TestDatabase database{"contatos.sql"};
    ExpectGoldenTranscript({"vLumORContato", {}, "registers/vLumORContato/golden/contatos.jsonl"});
    ExpectGoldenText({"vLumORContato", {}, "registers/vLumORContato/golden/contatos.txt"});
    const auto secoes = SecoesImpressas("vLumORContato", {});
    EXPECT_EQ(ValoresImpressos(secoes, 8, "R1"),
              (std::vector<std::string>{"Maria Clara - 000007", "José Antônio - 000042", ""}));
    EXPECT_EQ(ValoresImpressos(secoes, 8, "R2"), (std::vector<std::string>{"", "jose@exemplo.com.br", ""}));
}
