// The task registers and statements of task situations on the demo database: figures against
// SQL, the host printing each of them in both formats, the two statements that declare one class
// name in one process, and a task whose stored fields do not read.

#include <gtest/gtest.h>

#include <map>

#include "platform/util/Nutil.h"
#include "registers/tests/SecoesImpressas.h"
#include "tests/support/DemoDatabaseSuite.h"
#include "tests/support/Golden.h"

namespace {

// The end date falls on the first day of December. The title test below expects the statement to
// print this span as "01/2025 a 12/2025", and the line count test compares it with SQL that runs
// to 31 December.
const ParameterValues kAnoDemo = {{"pDataIni", "01/01/2025"}, {"pDataFim", "01/12/2025"}};

}  // namespace

class TaskRegistersDemo : public DemoDatabaseSuite {};

TEST_F(TaskRegistersDemo, ForecastTotalOfEachUser) {
    // No user and the administrator both read as user 0.
    std::vector<std::string> esperado;
    // Sums the forecast per responsible user, with no responsible merged into user 0. having drops
    // users whose sum is zero, and the rows come in user code order, which is the order the report
    // is expected to print them.
    Nutildb::TnSQLDataSet totais = Nutildb::ExecutarSQL(
        "select sum(T.PREVISAOHORA) from TAREFAESTAB TE join TAREFA T on (T.CODIGOTAREFA = TE.CODIGOTAREFA) "
        "group by coalesce(TE.CODIGOUSUARIORESP, 0) having sum(T.PREVISAOHORA) > 0 order by coalesce(TE.CODIGOUSUARIORESP, 0)");
    for (totais->First(); !totais->Eof(); totais->Next())
        esperado.push_back(Nutil::ConverteMinutoEmHoraStr(totais->Fields(0)->AsInteger(), false, "%hhh:%mm", false));
    ASSERT_GE(esperado.size(), 5u);
    EXPECT_EQ(ValoresImpressos(SecoesImpressas("vLumOREmpresaTarefaporUsuario", {}), 11, "pPrev"), esperado);
}

TEST_F(TaskRegistersDemo, MonthStatementLinesPerTask) {
    std::map<std::string, int> esperado;
    // union, not union all, drops repeated (task, company, establishment) triples, so a pair that
    // has both movements and a register row counts once. The count per task is the number of
    // detail lines the statement should print under it.
    Nutildb::TnSQLDataSet contagem = Nutildb::ExecutarSQL(
        "select CODIGOTAREFA, count(*) from (select CODIGOTAREFA, CODIGOEMPRESA, CODIGOESTAB from MOVIMENTOTAREFA where "
        "DATATAREFA between '2025-01-01' and '2025-12-31' union select CODIGOTAREFA, CODIGOEMPRESA, CODIGOESTAB from "
        "TAREFAESTAB) group by CODIGOTAREFA");
    for (contagem->First(); !contagem->Eof(); contagem->Next())
        esperado[FormatFloat("0000", contagem->Fields(0)->AsInteger())] = contagem->Fields(1)->AsInteger();
    ASSERT_GT(esperado.size(), 15u);

    std::map<std::string, int> impresso;
    std::string tarefa;
    for (const SecaoImpressa& secao : SecoesImpressas("vLumORDemonstrativoEmpresaPorTrf", kAnoDemo)) {
        // Section 10 opens a task, and its RQuebra1 starts with "Tarefa: " followed by the padded
        // code. Each section 8 line counts under the last task opened. at() throws when a break
        // lacks RQuebra1.
        if (secao.secao == 10) tarefa = secao.parametros.at("RQuebra1").substr(std::string("Tarefa: ").size(), 4);
        if (secao.secao == 8) ++impresso[tarefa];
    }
    EXPECT_EQ(impresso, esperado);
}

TEST_F(TaskRegistersDemo, BothStatementsOfOneClassNamePrintInOneProcess) {
    // Both statements run in one process, and each must still print its own title and column
    // headers.
    const auto mensal = SecoesImpressas("vLumORDemonstrativoEmpresaPorTrf", kAnoDemo);
    const auto escolhidas =
        SecoesImpressas("vLumORDemonstrativoTrfDiversa", {{"pCodigoTarefa", "3;13"}, {"pDataIni", "01/04/2025"},
                                                          {"pDataFim", "30/04/2025"}});
    EXPECT_EQ(ValoresImpressos(mensal, 1, "RTitulo").at(0), "Demonstrativo Empresa por Tarefa - Período: 01/2025 a 12/2025");
    EXPECT_EQ(ValoresImpressos(escolhidas, 1, "R1").at(0), "DAS");
    EXPECT_EQ(ValoresImpressos(escolhidas, 1, "R2").at(0), "Folha");
    EXPECT_FALSE(ValoresImpressos(escolhidas, 8, "R100").empty());
}

TEST_F(TaskRegistersDemo, HostPrintsEveryRegisterInBothFormats) {
    // The quotes around '3-5;13' keep the shell from taking the semicolon as a command separator.
    const std::vector<std::pair<std::string, std::string>> relatorios = {
        {"vLumORTarefaEstab", "-p oStep_1=1 -p pDetalhar=1"},
        {"vLumORTarefaEstab", "-p oStep_1=2 -p pQuebra=0 -p pQuebraTitulo=1"},
        {"vLumORTarefas", "-p oStep_1=2 -p pQuebraGrupo=1 -p pPularLinha=1 -p pDetalharTarefa=1"},
        {"vLumOREstabTarefa", "-p pDetalhar=1 -p pQuebraTarefa=1"},
        {"vLumOREmpresaTarefaporUsuario", ""},
        {"vLumORDemonstrativoEmpresaPorTrf", "-p pDataIni=01/01/2025 -p pDataFim=01/12/2025 -p pQuebra=2"},
        {"vLumORDemonstrativoTrfDiversa", "-p pCodigoTarefa='3-5;13' -p pDataIni=01/04/2025 -p pDataFim=30/04/2025"},
    };
    for (const auto& [plugin, opcoes] : relatorios)
        for (const std::string formato : {"text", "transcript"}) {
            SCOPED_TRACE(plugin + " " + opcoes + " " + formato);
            // Runs the host with the given arguments and returns its exit status, standard output
            // and standard error.
            const SaidaVlum saida = ExecutarVlum("print " + plugin + " --db " + path_ + " " + opcoes + " --format " + formato);
            EXPECT_EQ(saida.status, 0) << saida.erro;
            EXPECT_GT(saida.saida.size(), 1000u);
        }
    // The recorded duplicate, the payroll of the first establishment in March, is an error: the
    // run fails with it on standard error, the partial statement still printed.
    const SaidaVlum duplicado = ExecutarVlum("print vLumORDemonstrativoTrfDiversa --db " + path_ +
                                             " -p pCodigoTarefa=13 -p pDataIni=01/03/2025 -p pDataFim=31/03/2025 --format transcript");
    EXPECT_EQ(duplicado.status, 1) << duplicado.erro;
    EXPECT_NE(duplicado.erro.find("Movimento duplicado no período: ( 01/03/2025 a 31/03/2025 )"), std::string::npos);
    // The transcript still holds the section 9 event printed before the error.
    EXPECT_NE(duplicado.saida.find("\"section\":9"), std::string::npos);
}

TEST(TaskRegistersHost, StoredFieldsThatDoNotReadEndThePrint) {
    // A fixture whose stored field text fails to parse.
    const TestDatabase banco("registrotarefas-campo-invalido.sql");
    for (const std::string relatorio : {"vLumORTarefas -p pDetalharTarefa=1", "vLumORTarefaEstab -p pDetalhar=1",
                                        "vLumOREstabTarefa -p pDetalhar=1"}) {
        SCOPED_TRACE(relatorio);
        const SaidaVlum saida = ExecutarVlum("print " + relatorio + " --db " + banco.Path());
        EXPECT_EQ(saida.status, 1);
        // The whole of standard error, trailing newline included, must be this single parse
        // message for each of the three registers.
        EXPECT_EQ(saida.erro, "Texto de objeto inválido na posição 47: esperado 'item' ou 'end'\n");
    }
}

TEST(TaskRegistersStoredText, PrintsAsItStandsWhereItIsShapedLikeAFieldReference) {
    const TestDatabase banco("registrotarefas-textos.sql");
    struct Caso {
        std::string plugin;
        ParameterValues valores;
        int secaoCampos;
    };
    // vLumOREstabTarefa prints its fields in section 9, the other two in section 10.
    for (const Caso& caso : {Caso{"vLumORTarefaEstab", {{"pDetalhar", "1"}}, 10},
                             Caso{"vLumORTarefas", {{"pDetalharTarefa", "1"}}, 10},
                             Caso{"vLumOREstabTarefa", {{"pDetalhar", "1"}}, 9}}) {
        SCOPED_TRACE(caso.plugin);
        std::vector<std::vector<std::string>> campos;
        for (const SecaoImpressa& secao : SecoesImpressas(caso.plugin, caso.valores))
            if (secao.secao == caso.secaoCampos)
                campos.push_back({secao.legendas.at("Movimento"), secao.legendas.at("CtrlValores")});
        // Exactly one fields section is expected, with the bracketed texts printed literally
        // rather than replaced by a company name or task description.
        EXPECT_EQ(campos, (std::vector<std::vector<std::string>>{{"[Step_1.NomeEmpresa]", "[Step_1.DescrTarefa]"}}));
    }
}
