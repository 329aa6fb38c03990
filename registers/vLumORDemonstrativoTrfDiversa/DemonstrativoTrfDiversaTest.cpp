// The statement of chosen tasks on the fixture registrotarefas.sql, with its lines worked out by
// hand from the fixture's header.

#include <gtest/gtest.h>

#include "registers/tests/SecoesImpressas.h"
#include "tests/support/Golden.h"

namespace {

const std::string kPlugin = "vLumORDemonstrativoTrfDiversa";
using Linhas = std::vector<std::vector<std::string>>;

ParameterValues escolha(const std::string& tarefas, const std::string& inicio, const std::string& fim) {
    return {{"pCodigoTarefa", tarefas}, {"pDataIni", inicio}, {"pDataFim", fim}};
}

// Each line (section 8): R100 and the cells R11 to R16.
Linhas linhas(const std::vector<SecaoImpressa>& secoes) {
    Linhas lidas;
    for (const SecaoImpressa& secao : secoes) {
        if (secao.secao != 8) continue;
        std::vector<std::string> linha;
        for (const std::string nome : {"R100", "R11", "R12", "R13", "R14", "R15", "R16"}) {
            const auto achado = secao.parametros.find(nome);
            linha.push_back(achado == secao.parametros.end() ? "" : achado->second);
        }
        lidas.push_back(linha);
    }
    return lidas;
}

const ParameterValues kTres = escolha("10-12", "01/03/2023", "31/12/2023");
const ParameterValues kDuplicado = escolha(" 12 ", "01/05/2024", "31/05/2024");

}  // namespace

class DemonstrativoTrfDiversa : public ::testing::Test {
protected:
    TestDatabase database{"registrotarefas.sql"};
};

TEST_F(DemonstrativoTrfDiversa, GoldenTranscripts) {
    ExpectGoldenCasos(kPlugin, "registers/vLumORDemonstrativoTrfDiversa/golden/casos.jsonl",
                      {{"três tarefas", kTres},
                       {"sete tarefas", escolha("10-14;1;2", "01/03/2023", "31/12/2023")},
                       {"todas as tarefas", escolha("", "01/03/2023", "31/12/2023")},
                       {"movimento duplicado", kDuplicado}});
    ExpectGoldenText({kPlugin, kTres, "registers/vLumORDemonstrativoTrfDiversa/golden/tres.txt"});
    // No company at all: one line of default cells and the end.
    ExpectGoldenTranscript({kPlugin, kTres, "registers/vLumORDemonstrativoTrfDiversa/golden/vazio.jsonl"},
                           [](ReportDefinition& definicao) { definicao.Query += " limit 0"; });
}

TEST_F(DemonstrativoTrfDiversa, ThreeChosenTasks) {
    const auto secoes = SecoesImpressas(kPlugin, kTres);
    EXPECT_EQ(ValoresImpressos(secoes, 1, "R1"), std::vector<std::string>{"DAS"});
    EXPECT_EQ(ValoresImpressos(secoes, 1, "R2"), std::vector<std::string>{"DCTF"});
    EXPECT_EQ(ValoresImpressos(secoes, 1, "R3"), std::vector<std::string>{"Folha"});
    EXPECT_EQ(ValoresImpressos(secoes, 1, "R4"), std::vector<std::string>{""});
    // 1 / 1: task 10 done in December, task 11 without movement, task 12 done in March; 1 / 2:
    // task 10 not done in June; 2 / 1: task 12 without situation in March (not done), then the
    // row without task of 2 / 2 marks the next column of that line; 2 / 2 has none of them.
    EXPECT_EQ(linhas(secoes), (Linhas{{"0001 / 0001 Alfa Comércio Ltda / Matriz ", "X", "SMT", "X", "", "", ""},
                                      {"0001 / 0002 Alfa Comércio Ltda / Filial Sul Distante ", " ", "NPT", "NPT", "", "", ""},
                                      {"0002 / 0001 Beta Serviços Ltda / Sede ", "NPT", "NPT", " ", "SMT", "", ""},
                                      {"0002 / 0002 Beta Serviços Ltda / Loja ", "NPT", "NPT", "NPT", "", "", ""}}));
    EXPECT_EQ(secoes.back().secao, 9);
}

TEST_F(DemonstrativoTrfDiversa, MoreThanSixTasksPrintNothing) {
    for (const std::string tarefas : {"10-14;1;2", "", "  "}) {
        SCOPED_TRACE(tarefas);
        EXPECT_EQ(PrintError(kPlugin, escolha(tarefas, "01/03/2023", "31/12/2023")),
                  "Não é possível selecionar mais que 6 tarefas.");
    }
}

TEST_F(DemonstrativoTrfDiversa, DuplicateMovementStopsWithThreeMessages) {
    const PrintedReport impresso = PrintPlugin(kPlugin, kDuplicado);
    EXPECT_EQ(impresso.Report->MessageColumns(), std::vector<std::string>{"Mensagem"});
    std::vector<std::pair<int, std::string>> mensagens;
    for (const TkpxMessage& mensagem : impresso.Report->Messages()) mensagens.emplace_back(mensagem.Kind, mensagem.Text);
    EXPECT_EQ(mensagens, (std::vector<std::pair<int, std::string>>{
                             {0, "Movimento duplicado no período: ( 01/05/2024 a 31/05/2024 )"},
                             {0, "Empresa / Filial / Tarefa: 0002 - Beta Serviços Ltda / 0001 - Sede / 0012 - Folha"},
                             {0, "Relatório nao imprimirá corretamente."}}));
    // 1 / 1 has the task without movement (and the next column the row without task of 1 / 2
    // marks); 1 / 2 does not have it; the line under way, 2 / 1, prints without its name.
    EXPECT_EQ(linhas(SecoesImpressas(kPlugin, kDuplicado)),
              (Linhas{{"0001 / 0001 Alfa Comércio Ltda / Matriz ", "SMT", "SMT", "", "", "", ""},
                      {"0001 / 0002 Alfa Comércio Ltda / Filial Sul Distante ", "NPT", "", "", "", "", ""},
                      {"", " ", "", "", "", "", ""}}));
}

TEST_F(DemonstrativoTrfDiversa, InvalidSelectionIsRefused) {
    EXPECT_EQ(PrintError(kPlugin, escolha("10;x", "01/03/2023", "31/12/2023")),
              "pCodigoTarefa (Tarefas (até 6)): Inclusão inválida: '10;x'");
}
