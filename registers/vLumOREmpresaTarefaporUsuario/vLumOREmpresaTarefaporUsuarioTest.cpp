// The companies' tasks per responsible user on the fixture registrotarefas.sql. In user order:
// nobody (task 12 of 1 / 1, 60 minutes; task 14 of 2 / 1, no forecast), the administrator
// (task 13 of 1 / 2, 30), ANA (tasks 10 and 11 of 1 / 1, 90 + 45) and BRUNO (task 10 of 1 / 2,
// 90; task 12 of 2 / 1, 60).

#include <gtest/gtest.h>

#include "registers/tests/SecoesImpressas.h"
#include "tests/support/Golden.h"

namespace {

const std::string kPlugin = "vLumOREmpresaTarefaporUsuario";

}  // namespace

class EmpresaTarefaporUsuario : public ::testing::Test {
protected:
    TestDatabase database{"registrotarefas.sql"};
};

TEST_F(EmpresaTarefaporUsuario, GoldenTranscript) {
    ExpectGoldenTranscript({kPlugin, {}, "registers/vLumOREmpresaTarefaporUsuario/golden/usuarios.jsonl"});
    ExpectGoldenText({kPlugin, {}, "registers/vLumOREmpresaTarefaporUsuario/golden/usuarios.txt"});
}

TEST_F(EmpresaTarefaporUsuario, TotalsPerUser) {
    const auto secoes = SecoesImpressas(kPlugin, {});
    // No user and the administrator both read as user 0: one total for the two, 60 + 30 minutes.
    EXPECT_EQ(ValoresImpressos(secoes, 11, "pPrev"), (std::vector<std::string>{"001:30", "002:15", "002:30"}));
    EXPECT_EQ(ValoresImpressos(secoes, 11, "pTextoPrev"), std::vector<std::string>(3, "*** Total Usuário:"));
    std::vector<std::string> usuarios;
    for (const SecaoImpressa& secao : secoes)
        if (secao.secao == 7) usuarios.push_back(secao.legendas.at("Step_1.Codigousuarioresp"));
    EXPECT_EQ(usuarios, (std::vector<std::string>{"Usuário Responsável: Sem Usuário",
                                                  "Usuário Responsável: 0000 - Administrador",
                                                  "Usuário Responsável: 0001 - ANA", "Usuário Responsável: 0002 - BRUNO"}));
}
