// The month statement of task situations on the fixture registrotarefas.sql (its header lists
// the movements of 2023 and 2024), with the lines of 2023 worked out by hand.

#include <gtest/gtest.h>

#include "registers/tests/SecoesImpressas.h"
#include "tests/support/Golden.h"

namespace {

// The plugin registered as TvLumORSituacaoTarefa.
const std::string kPlugin = "vLumORDemonstrativoEmpresaPorTrf";
using Linhas = std::vector<std::vector<std::string>>;

// pQuebra "1" groups by task and "2" groups by user then task. The dates are day/month/year.
ParameterValues periodo(const std::string& inicio, const std::string& fim, const std::string& quebra = "1") {
    return {{"pDataIni", inicio}, {"pDataFim", fim}, {"pQuebra", quebra}};
}

// Each line (section 8): its cells R1 to R12 (empty as "."), the open time and the establishment.
Linhas linhas(const std::vector<SecaoImpressa>& secoes) {
    // Only section 8 lines are read. The headings and the separators are skipped.
    Linhas lidas;
    for (const SecaoImpressa& secao : secoes) {
        if (secao.secao != 8) continue;
        // A parameter the section never set reads as empty.
        const auto valor = [&](const std::string& nome) {
            const auto achado = secao.parametros.find(nome);
            return achado == secao.parametros.end() ? std::string() : achado->second;
        };
        std::string celulas;
        // Empty cells become ".", so a three-month period reads like "NXN........." with nine
        // unused columns.
        for (int k = 1; k <= 12; ++k) celulas += valor("R" + std::to_string(k)).empty() ? "." : valor("R" + std::to_string(k));
        // RHora is the open time. For example, task 10 with a 90-minute forecast and eleven months
        // not done gives 990 minutes, shown as "016:30".
        lidas.push_back({celulas, valor("RHora"), valor("R100")});
    }
    return lidas;
}

std::vector<std::string> cabecalhos(const std::vector<SecaoImpressa>& secoes) {
    std::vector<std::string> meses;
    // at(0) takes the value RMk had when section 1 first printed. It throws if section 1 never
    // printed.
    for (int k = 1; k <= 12; ++k) meses.push_back(ValoresImpressos(secoes, 1, "RM" + std::to_string(k)).at(0));
    return meses;
}

// R100 ends with a blank after the establishment's nickname.
const std::string k11 = "1/1 Alfa Comércio Ltda-Matriz ";
const std::string k12 = "1/2 Alfa Comércio Ltda-Filial Sul ";  // the nickname cut to 10 characters
const std::string k21 = "2/1 Beta Serviços Ltda-Sede ";

}  // namespace

class DemonstrativoEmpresaPorTrf : public ::testing::Test {
protected:
    // Each test reads registrotarefas.sql, and some tests also insert extra movements.
    TestDatabase database{"registrotarefas.sql"};
};

TEST_F(DemonstrativoEmpresaPorTrf, GoldenTranscripts) {
    // All seven named cases share the one golden file casos.jsonl.
    ExpectGoldenCasos(kPlugin, "registers/vLumORDemonstrativoEmpresaPorTrf/golden/casos.jsonl",
                      {{"2023 por tarefa", periodo("01/01/2023", "01/12/2023")},
                       {"2024: limite de meses", periodo("01/01/2024", "01/12/2024")},
                       {"três meses", periodo("01/02/2023", "01/04/2023")},
                       {"2023 por usuário", periodo("01/01/2023", "01/12/2023", "2")},
                       {"fim em 15/11: coluna de dezembro", periodo("01/01/2023", "15/11/2023")},
                       {"fim em 15/12: limite de meses", periodo("01/01/2023", "15/12/2023")},
                       {"início em 20/01, fim em 10/12", periodo("20/01/2023", "10/12/2023")}});
    ExpectGoldenText({kPlugin, periodo("01/01/2023", "01/12/2023", "2"),
                      "registers/vLumORDemonstrativoEmpresaPorTrf/golden/por-usuario.txt"});
}

TEST_F(DemonstrativoEmpresaPorTrf, YearOf2023ByTask) {
    const auto secoes = SecoesImpressas(kPlugin, periodo("01/01/2023", "01/12/2023"));
    // The title shows the month of the start and the month of the moved end.
    EXPECT_EQ(ValoresImpressos(secoes, 1, "RTitulo").at(0), "Demonstrativo Empresa por Tarefa - Período: 01/2023 a 12/2023");
    EXPECT_EQ(cabecalhos(secoes), (std::vector<std::string>{"jan", "fev", "mar", "abr", "mai", "jun", "jul", "ago", "set",
                                                            "out", "nov", "dez"}));
    // By task, there is one heading (section 10) per task, in task-code order.
    EXPECT_EQ(ValoresImpressos(secoes, 10, "RQuebra1"),
              (std::vector<std::string>{"Tarefa: 0010 - Simples Nacional", "Tarefa: 0011 - DCTFWeb",
                                        "Tarefa: 0012 - Folha de pagamento", "Tarefa: 0013 - Guia do FGTS",
                                        "Tarefa: 0014 - Férias coletivas"}));
    // Open time: the forecast of every month not done (task 10: 90, 11: 45, 12: 60, 13: 30, 14: none).
    EXPECT_EQ(linhas(secoes), (Linhas{{"NNNNNNNNNNNX", "016:30", k11},
                                      {"XNNNN-NNNNNN", "016:30", k12},
                                      {"NNNNNNNNNNNN", "009:00", k11},
                                      {"NNXNNNNNNNNN", "011:00", k11},
                                      {"NN-NNNNNNNNN", "012:00", k21},
                                      {"NNXNNNNNNNNN", "005:30", k12},
                                      {"NNNNNNNNNNNN", "", k21}}));
    // The five task groups are separated by exactly four section 12 separators.
    EXPECT_EQ(ValoresImpressos(secoes, 12, "RQuebra1").size(), 4u);
    // The print always ends with section 9.
    EXPECT_EQ(secoes.back().secao, 9);
}

TEST_F(DemonstrativoEmpresaPorTrf, ThreeMonthsWithOneDoneMovement) {
    const auto lidas = linhas(SecoesImpressas(kPlugin, periodo("01/02/2023", "01/04/2023")));
    // Guards the index used on the next line.
    ASSERT_GE(lidas.size(), 4u);
    // The fourth line is task 12 with a 60-minute forecast. Two months are open, 2 × 60 = 120,
    // giving "002:00". The nine columns past April stay empty.
    EXPECT_EQ(lidas[3], (std::vector<std::string>{"NXN.........", "002:00", k11}));
}

TEST_F(DemonstrativoEmpresaPorTrf, GroupedByUserKeepsNobodyAndTheAdministratorApart) {
    const auto secoes = SecoesImpressas(kPlugin, periodo("01/01/2023", "01/12/2023", "2"));
    // "No user" sorts before the administrator (code 0), and both come before the named users.
    // Each user's tasks are indented under it.
    EXPECT_EQ(ValoresImpressos(secoes, 10, "RQuebra1"),
              (std::vector<std::string>{"Usuário: Sem Usuário", "   Tarefa: 0014 - Férias coletivas",
                                        "Usuário: 0000 - Administrador", "   Tarefa: 0013 - Guia do FGTS",
                                        "Usuário: 0001 - ANA", "   Tarefa: 0010 - Simples Nacional",
                                        "   Tarefa: 0011 - DCTFWeb", "   Tarefa: 0012 - Folha de pagamento",
                                        "Usuário: 0002 - BRUNO", "   Tarefa: 0010 - Simples Nacional",
                                        "   Tarefa: 0012 - Folha de pagamento"}));
    // Section 12 before each new user, and between two tasks of one user.
    std::string ordem;
    for (const SecaoImpressa& secao : secoes)
        if (secao.secao != 1) ordem += std::to_string(secao.secao) + " ";
    // A 12 comes before each new user's heading and between two tasks of one user, but never right
    // after a user heading.
    EXPECT_EQ(ordem, "10 10 8 12 10 10 8 12 10 10 8 12 10 8 12 10 8 12 10 10 8 12 10 8 9 ");
}

TEST_F(DemonstrativoEmpresaPorTrf, EndDateAndMonthLimit) {
    // 15/11 ends on 14/12: a December column, without the movement of 20/12.
    const auto novembro = SecoesImpressas(kPlugin, periodo("01/01/2023", "15/11/2023"));
    // The twelfth column is December, because the moved end falls on 14/12.
    EXPECT_EQ(cabecalhos(novembro).back(), "dez");
    // Unlike the whole-year case, whose first line ends in "X", December here has no done
    // movement.
    EXPECT_EQ(linhas(novembro).at(0).at(0), "NNNNNNNNNNNN");

    // Over 364 days, or, from 20/01 to 10/12 (the end moved to 09/01/2024), thirteen months.
    for (const auto& [inicio, fim] : std::vector<std::pair<std::string, std::string>>{{"01/01/2024", "01/12/2024"},
                                                                                     {"01/01/2023", "15/12/2023"},
                                                                                     {"01/01/2023", "01/01/2024"},
                                                                                     {"20/01/2023", "10/12/2023"}}) {
        // Each of the four periods must be refused with the same message.
        SCOPED_TRACE(inicio + " a " + fim);
        try {
            // Reaching the next line means the report printed, which counts as a failure.
            PrintPlugin(kPlugin, periodo(inicio, fim));
            ADD_FAILURE() << "impresso";
        } catch (const EkqdError& e) {
            // The limit error is an EkqdError carrying this exact message.
            EXPECT_EQ(e.Message(), "Limite máximo de meses excedido");
        }
    }
}

TEST_F(DemonstrativoEmpresaPorTrf, MonthOfTheMovedEndHasItsColumnAndItsMovements) {
    // Task 11 of 1 / 1 done on 05/04/2023.
    database.Execute("INSERT INTO MOVIMENTOTAREFA (SEQMOVIMENTOTAREFA, CODIGOEMPRESA, CODIGOESTAB, CODIGOTAREFA, "
                     "DATATAREFA, SITUACTAREFA, CODIGOUSUARIORESP) VALUES (10, 1, 1, 11, '2023-04-05', 1, 1)");
    // 10/03 ends on 09/04 and 29/03 on 28/04; only the first period holds the movement of 20/01.
    struct Caso {
        std::string inicio, fim;
        // The expected line for establishment 1/2 and task 10, which is the only line that differs
        // between the two cases.
        std::vector<std::string> filial12Tarefa10;
    };
    // Task 10 has a 90-minute forecast. In the first case, three open months give 270, shown as
    // "004:30". In the second, all four months are open, 360, shown as "006:00".
    for (const Caso& caso : {Caso{"10/01/2023", "10/03/2023", {"XNNN........", "004:30", k12}},
                             Caso{"29/01/2023", "29/03/2023", {"NNNN........", "006:00", k12}}}) {
        SCOPED_TRACE(caso.inicio + " a " + caso.fim);
        const auto secoes = SecoesImpressas(kPlugin, periodo(caso.inicio, caso.fim));
        EXPECT_EQ(ValoresImpressos(secoes, 1, "RTitulo").at(0),
                  "Demonstrativo Empresa por Tarefa - Período: 01/2023 a 04/2023");
        // Only four month columns get a name, and the headings RM5 to RM12 print empty.
        EXPECT_EQ(cabecalhos(secoes),
                  (std::vector<std::string>{"jan", "fev", "mar", "abr", "", "", "", "", "", "", "", ""}));
        // The inserted movement shows as an April "X". Task 11 keeps three open months of 45,
        // which is 135, shown as "002:15".
        EXPECT_EQ(linhas(secoes), (Linhas{{"NNNN........", "006:00", k11},
                                          caso.filial12Tarefa10,
                                          {"NNNX........", "002:15", k11},
                                          {"NNXN........", "003:00", k11},
                                          {"NN-N........", "004:00", k21},
                                          {"NNXN........", "001:30", k12},
                                          {"NNNN........", "", k21}}));
    }
}

TEST_F(DemonstrativoEmpresaPorTrf, MessageListIsConfiguredAndEmpty) {
    const PrintedReport impresso = PrintPlugin(kPlugin, periodo("01/01/2023", "01/12/2023"));
    // The message list gets one column named "Mensagem", and this print adds no message to it.
    EXPECT_EQ(impresso.Report->MessageColumns(), std::vector<std::string>{"Mensagem"});
    EXPECT_TRUE(impresso.Report->Messages().empty());
}
