// The task movement summaries and analytic lists on a small fixture, against golden
// transcripts, with the figures of March worked out by hand.
//
// The fixture (tests/fixtures/tarefas.sql), March 2025, tasks in classification order:
// - 10 (1.01.001): company 1 / 1 done and not done, 1 / 2 not done: 1 company done, 1 not;
// - 11 (1.01.002): company 0 done, 1 / 1 in situation 2, 2 / 1 not done: 1 done, 2 not;
// - 12 (1.02.001): 1 / 1 without situation: only a not-done row;
// - 13 (2.01): 1 / 2 and 2 / 1 done: only a done row, the last task.
// Responsible users: nobody for company 0 and task 11 of 1 / 1, the administrator for task 11
// of 2 / 1, ANA (1) for tasks 10 and 12 of 1 / 1 and 13 of 1 / 2, BRUNO (2) for 10 of 1 / 2 and
// 13 of 2 / 1. February holds one movement, of task 10 for 2 / 1, whose responsible is user 0.

#include <gtest/gtest.h>

#include "host/PluginDirectory.h"
#include "host/TextRenderer.h"
#include "tests/support/Golden.h"
#include "tests/support/TestDatabase.h"

namespace {

const ParameterValues kMarco = {{"pDataIni", "01/03/2025"}, {"pDataFim", "31/03/2025"}};
const ParameterValues kFevereiro = {{"pDataIni", "01/02/2025"}, {"pDataFim", "28/02/2025"}};
const ParameterValues kSemMovimento = {{"pDataIni", "01/01/2024"}, {"pDataFim", "31/12/2024"}};

ParameterValues com(ParameterValues parametros, const ParameterValues& mais) {
    parametros.insert(parametros.end(), mais.begin(), mais.end());
    return parametros;
}

std::string golden(const std::string& plugin, const std::string& nome) { return "registers/" + plugin + "/golden/" + nome; }

PrintedReport imprimir(const std::string& definicao, const ParameterValues& parametros) {
    const ReportDefinition definition = ReportDefinition::Load(DefinitionPath(definicao));
    PluginLibrary plugin(PluginPath(DefaultPluginDirectory(), definition.Plugin));
    return PrintReport(plugin, definition, parametros);
}

// The printed sections of one number, each as the values of the given print parameters or
// captions.
std::vector<std::vector<std::string>> secoes(const TkpxReport& relatorio, int numero, const std::vector<std::string>& nomes,
                                             bool legendas = false) {
    std::vector<std::vector<std::string>> impressas;
    for (const TkpxEvent& evento : relatorio.Events()) {
        const auto* secao = std::get_if<TkpxSectionPrinted>(&evento);
        if (!secao || secao->Section != numero) continue;
        std::vector<std::string> valores;
        for (const std::string& nome : nomes) {
            std::string valor;
            for (const auto& [chave, texto] : legendas ? secao->Captions : secao->Params)
                if (chave == nome) valor = texto;
            valores.push_back(valor);
        }
        impressas.push_back(valores);
    }
    return impressas;
}

using Linhas = std::vector<std::vector<std::string>>;

}  // namespace

class TaskMovementReports : public ::testing::Test {
protected:
    TestDatabase database{"tarefas.sql"};
};

TEST_F(TaskMovementReports, OfficeSummaryCountsCompaniesPerTaskAndSituation) {
    for (const std::string layout : {"0", "1"}) {
        SCOPED_TRACE("oStep_1 " + layout);
        PrintedReport impresso = imprimir("vLumORTarefaMovimResumo", com(kMarco, {{"oStep_1", layout}}));
        EXPECT_EQ(secoes(*impresso.Report, 9, {"RD11", "RD12", "RD13"}), (Linhas{{"4", "4", "8"}}));
        // Code, done, not done, total of each task line (title lines print no total).
        Linhas tarefas;
        for (const auto& linha : secoes(*impresso.Report, 8, {"RD01", "RD05", "RD06", "RD07"}))
            if (!linha[3].empty()) tarefas.push_back(linha);
        EXPECT_EQ(tarefas, (Linhas{{"10", "1", "1", "2"}, {"11", "1", "2", "3"}, {"12", "0", "1", "1"}, {"13", "2", "0", "2"}}));
    }
}

TEST_F(TaskMovementReports, Summaries) {
    const std::vector<GoldenCase> casos = {
        {"vLumORTarefaMovimResumo", com(kMarco, {{"oStep_1", "1"}, {"pPularLinhaTitulo", "1"}}),
         golden("vLumORTarefaMovimResumo", "arvore.jsonl")},
        {"vLumORTarefaMovimResumo", com(kMarco, {{"oStep_1", "0"}}), golden("vLumORTarefaMovimResumo", "simples.jsonl")},
        {"vLumORTarefaMovimResumo", kSemMovimento, golden("vLumORTarefaMovimResumo", "vazio.jsonl")},
        {"vLumORTarefaMovimResumoporUsuario", com(kMarco, {{"oStep_1", "1"}, {"pQuebrarLinha", "1"}}),
         golden("vLumORTarefaMovimResumoporUsuario", "arvore.jsonl")},
        {"vLumORTarefaMovimResumoporUsuario", com(kMarco, {{"oStep_1", "0"}}),
         golden("vLumORTarefaMovimResumoporUsuario", "simples.jsonl")},
        {"vLumORTarefaMovimResumoporUsuario", com(kFevereiro, {{"oStep_1", "0"}}),
         golden("vLumORTarefaMovimResumoporUsuario", "primeiro-usuario-zero.jsonl")},
        {"vLumORTarefaMovimResumoporUsuario", com(kSemMovimento, {{"oStep_1", "0"}}),
         golden("vLumORTarefaMovimResumoporUsuario", "vazio-simples.jsonl")},
        {"vLumORTarefaMovimResumoporUsuario", com(kSemMovimento, {{"oStep_1", "1"}}),
         golden("vLumORTarefaMovimResumoporUsuario", "vazio-arvore.jsonl")},
    };
    for (const GoldenCase& caso : casos) {
        SCOPED_TRACE(caso.Golden);
        ExpectGoldenTranscript(caso);
    }
}

TEST_F(TaskMovementReports, PerUserSummaryKeepsEachUsersCounts) {
    PrintedReport impresso = imprimir("vLumORTarefaMovimResumoporUsuario", com(kMarco, {{"oStep_1", "0"}}));
    EXPECT_EQ(secoes(*impresso.Report, 10, {"pUsuario"}),
              (Linhas{{"Sem Usuário"}, {"0000 Administrador"}, {"0001 ANA"}, {"0002 BRUNO"}}));
    EXPECT_EQ(secoes(*impresso.Report, 8, {"pCodigoTrf", "pSim", "pNao"}),
              (Linhas{{"11", "1", "1"}, {"11", "0", "1"}, {"10", "1", "1"}, {"12", "0", "1"}, {"13", "1", "0"},
                      {"10", "0", "1"}, {"13", "1", "0"}}));
}

TEST_F(TaskMovementReports, CompanyListGroupTotals) {
    // Company 0's line counts into the first group of company 1 / 1; situation 2 is done.
    PrintedReport impresso = imprimir("vLumORTarefaMovimAnalporEmp", com(kMarco, {{"oStep_1", "0"}}));
    EXPECT_EQ(secoes(*impresso.Report, 11, {"totsim", "totnao", "qtdtrf"}, true),
              (Linhas{{"3", "2", "Quantidade de Tarefas: 5"},
                      {"1", "1", "Quantidade de Tarefas: 2"},
                      {"1", "1", "Quantidade de Tarefas: 2"}}));
}

TEST_F(TaskMovementReports, Lists) {
    const std::vector<GoldenCase> casos = {
        {"vLumORTarefaMovimAnalporEmp", com(kMarco, {{"oStep_1", "1"}, {"pQuebraTitulo", "1"}}),
         golden("vLumORTarefaMovimAnalporEmp", "arvore.jsonl")},
        {"vLumORTarefaMovimAnalporEmp", com(kMarco, {{"oStep_1", "0"}}), golden("vLumORTarefaMovimAnalporEmp", "simples.jsonl")},
        {"vLumORTarefaMovimAnalporEmp", com(kSemMovimento, {{"oStep_1", "0"}}),
         golden("vLumORTarefaMovimAnalporEmp", "vazio.jsonl")},
        {"vLumORTarefaMovimentoAnalPorEmpUsuario", com(kMarco, {{"oStep_1", "1"}, {"pQuebraTitulo", "1"}}),
         golden("vLumORTarefaMovimentoAnalPorEmpUsuario", "arvore.jsonl")},
        {"vLumORTarefaMovimentoAnalPorEmpUsuario", com(kMarco, {{"oStep_1", "0"}}),
         golden("vLumORTarefaMovimentoAnalPorEmpUsuario", "simples.jsonl")},
        {"vLumORTarefaMovimAnalporTrf", kMarco, golden("vLumORTarefaMovimAnalporTrf", "marco.jsonl")},
        {"vLumORTarefaMovimAnalporTrf", kSemMovimento, golden("vLumORTarefaMovimAnalporTrf", "vazio.jsonl")},
        {"vLumORTarefaMovimAnalPorTrfUsuario", kMarco, golden("vLumORTarefaMovimAnalPorTrfUsuario", "marco.jsonl")},
    };
    for (const GoldenCase& caso : casos) {
        SCOPED_TRACE(caso.Golden);
        ExpectGoldenTranscript(caso);
    }
}

TEST_F(TaskMovementReports, TextLayouts) {
    const std::vector<GoldenCase> casos = {
        {"vLumORTarefaMovimResumo", com(kMarco, {{"oStep_1", "1"}}), golden("vLumORTarefaMovimResumo", "arvore.txt")},
        {"vLumORTarefaMovimResumoporUsuario", com(kMarco, {{"oStep_1", "0"}}),
         golden("vLumORTarefaMovimResumoporUsuario", "simples.txt")},
        {"vLumORTarefaMovimAnalporEmp", com(kMarco, {{"oStep_1", "1"}}), golden("vLumORTarefaMovimAnalporEmp", "arvore.txt")},
        {"vLumORTarefaMovimentoAnalPorEmpUsuario", com(kMarco, {{"oStep_1", "1"}}),
         golden("vLumORTarefaMovimentoAnalPorEmpUsuario", "arvore.txt")},
        {"vLumORTarefaMovimAnalporTrf", kMarco, golden("vLumORTarefaMovimAnalporTrf", "marco.txt")},
        {"vLumORTarefaMovimAnalPorTrfUsuario", kMarco, golden("vLumORTarefaMovimAnalPorTrfUsuario", "marco.txt")},
    };
    for (const GoldenCase& caso : casos) {
        SCOPED_TRACE(caso.Golden);
        ExpectGoldenText(caso);
    }
}

// The flat user list prints only its detail band: every line names its user and carries the
// totals of the last establishment closed. ANA's first establishment opens after the
// administrator's 2 / 1 (one line, not done); her second line repeats task 10 of 1 / 1.
TEST_F(TaskMovementReports, FlatUserListLayoutShowsUserAndTotalsOnEveryLine) {
    PrintedReport impresso = imprimir("vLumORTarefaMovimentoAnalPorEmpUsuarioSimples", kMarco);
    const std::string texto = RenderText(*impresso.Report);
    for (const std::string linha :
         {"    10 1.01.001             Simples Nacional                         20/03/2025  X        0001 - ANA"
          "                         0     1\n",
          "\n                                                                     28/03/2025       X   0001 - ANA"
          "                         0     1\n"})
        EXPECT_NE(texto.find(linha), std::string::npos) << linha << "\n" << texto;
    EXPECT_EQ(secoes(*impresso.Report, 8, {"pUsuario"}).size(), 9u);
}
