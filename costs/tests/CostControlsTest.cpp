// The cost controls by module and by company, over up to twelve competences and for one
// competence, on a small fixture and on test queries, against golden transcripts.
//
// The fixture (tests/fixtures/controlecustos.sql) holds, from 11/2024 to 01/2025: in CTB
// company 1 (typed, automatic and imported) and company 2 (departments 2 and 1); in FPA
// company 2 again and company 3; in FIS company 1 alone, without department.

#include <gtest/gtest.h>

#include "host/PluginDirectory.h"
#include "tests/support/Golden.h"
#include "tests/support/TestDatabase.h"

namespace {

constexpr const char* kModuloSint = "vLumORControleCustoModuloSint";
constexpr const char* kEmpresaSint = "vLumORControleCustoEmpresaSint";
constexpr const char* kEmpresaAnal = "vLumORControleCustoEmpresaAnal";
constexpr const char* kModuloAnal = "vLumORControleCustoModuloAnal";

std::string golden(const std::string& plugin, const std::string& name) {
    return "costs/" + plugin + "/golden/" + name + ".jsonl";
}

ParameterValues periodo(const std::string& inicio, const std::string& fim, const std::string& tipos) {
    return {{"pCompetIni", inicio}, {"pCompetFim", fim}, {"pDigitImport", tipos}};
}

// Rows that the real query cannot give: a line whose competences come out of order (January,
// then November and December, in a period from November).
const std::string kLinhasForaDeOrdem =
    "select column1 as CodigoModulo, column2 as CodigoEmpresa, column3 as NomeEmpresa, column4 as CompetControle_1, "
    "column5 as QtdadeAutom, column6 as QtdadeDigit, column7 as QtdadeImport, column8 as DescrDptoEscrit from (values "
    "(1, 1, 'Alfa Comércio Ltda', '2025-01-01', 1, 10, 100, 'Contábil'), "
    "(1, 1, 'Alfa Comércio Ltda', '2024-11-01', 2, 20, 200, 'Contábil'), "
    "(1, 1, 'Alfa Comércio Ltda', '2024-12-01', 3, 30, 300, 'Contábil'), "
    "(2, 1, 'Alfa Comércio Ltda', '2025-10-01', 4, 40, 400, 'Pessoal'))";

// Companies whose counts are all 0, first and last, and modules out of order within a company.
const std::string kContagensDeUmaCompetencia =
    "select column1 as CodigoEmpresa, column2 as NomeEmpresa, column3 as CodigoModulo, column4 as QtdadeAutom, "
    "column5 as QtdadeDigit, column6 as QtdadeImport from (values "
    "(1, 'Alfa Comércio Ltda', 1, 0, 0, 0), (2, 'Beta Serviços Ltda', 4, 5, 10, 0), "
    "(2, 'Beta Serviços Ltda', 1, 1, 2, 3), (3, 'Gama Indústria ME', 2, 0, 0, 0))";

std::function<void(ReportDefinition&)> consulta(const std::string& query) {
    return [query](ReportDefinition& definition) { definition.Query = query; };
}

}  // namespace

class CostControls : public ::testing::Test {
protected:
    TestDatabase database{"controlecustos.sql"};
};

TEST_F(CostControls, SyntheticReportsForEverySelectionOfKinds) {
    for (const std::string plugin : {kModuloSint, kEmpresaSint})
        for (const auto& [tipos, nome] : std::vector<std::pair<std::string, std::string>>{
                 {"", "novembro-todos"}, {"2", "novembro-digitados"}, {"13", "novembro-automaticos-importados"}}) {
            SCOPED_TRACE(plugin + std::string(" ") + nome);
            ExpectGoldenTranscript({plugin, periodo("01/11/2024", "31/01/2025", tipos), golden(plugin, nome)});
        }
}

TEST_F(CostControls, TwelveCompetencesPassAndThirteenAreRefusedBeforeAnyOutput) {
    for (const std::string plugin : {kModuloSint, kEmpresaSint}) {
        SCOPED_TRACE(plugin);
        ExpectGoldenTranscript({plugin, periodo("15/02/2024", "14/01/2025", ""), golden(plugin, "doze-competencias")});

        PluginLibrary biblioteca(PluginPath(DefaultPluginDirectory(), plugin));
        const ReportDefinition definicao = ReportDefinition::Load(DefinitionPath(plugin));
        const std::unique_ptr<TkpxReport> relatorio = definicao.BuildReport();
        FillParameters(*relatorio, periodo("15/01/2024", "14/01/2025", ""));
        const Nutildb::TnSQLDataSet dados = OpenMainDataSet(definicao, *relatorio);
        relatorio->SetDataSet(dados.get());
        try {
            biblioteca.Imprimir(relatorio->Handle());
            ADD_FAILURE() << "thirteen competences printed";
        } catch (const EkqdError& e) {
            EXPECT_EQ(e.Message(), "Limite máximo de meses excedido");
        }
        EXPECT_TRUE(relatorio->Events().empty());
    }
}

TEST_F(CostControls, ReversedPeriodIsNotRefusedAndPrintsTheEmptyClosing) {
    for (const std::string plugin : {kModuloSint, kEmpresaSint}) {
        SCOPED_TRACE(plugin);
        ExpectGoldenTranscript({plugin, periodo("01/01/2025", "01/11/2024", ""), golden(plugin, "periodo-invertido")});
    }
}

TEST_F(CostControls, RowsOutOfCompetenceOrderStayInTheirMonthsColumns) {
    for (const std::string plugin : {kModuloSint, kEmpresaSint}) {
        SCOPED_TRACE(plugin);
        ExpectGoldenTranscript({plugin, periodo("01/11/2024", "31/10/2025", ""), golden(plugin, "fora-de-ordem")},
                               consulta(kLinhasForaDeOrdem));
    }
}

TEST_F(CostControls, AnalyticReportsOfOneCompetence) {
    for (const std::string plugin : {kEmpresaAnal, kModuloAnal}) {
        SCOPED_TRACE(plugin);
        ExpectGoldenTranscript({plugin, {{"pCompet", "10/12/2024"}}, golden(plugin, "dezembro")});
    }
}

TEST_F(CostControls, AnalyticReportsOnZeroCompaniesAndModulesOutOfOrder) {
    for (const std::string plugin : {kEmpresaAnal, kModuloAnal}) {
        SCOPED_TRACE(plugin);
        ExpectGoldenTranscript({plugin, {{"pCompet", "01/03/2025"}}, golden(plugin, "empresas-zeradas")},
                               consulta(kContagensDeUmaCompetencia));
    }
}

TEST_F(CostControls, AnalyticCompanyReportWithoutRowsPrintsTheGrandTotalAndSummary) {
    ExpectGoldenTranscript({kEmpresaAnal, {{"pCompet", "01/06/2025"}}, golden(kEmpresaAnal, "vazio")});
}

TEST_F(CostControls, DateParameterThatIsNoDateStopsBeforePrinting) {
    EXPECT_EQ(PrintError(kModuloSint, periodo("32/01/2025", "31/01/2025", "")), "'32/01/2025' não é uma data válida");
    EXPECT_EQ(PrintError(kEmpresaSint, periodo("01/01/2025", "jan", "")), "'jan' não é uma data válida");
    EXPECT_EQ(PrintError(kEmpresaAnal, {{"pCompet", ""}}), "'' não é uma data válida");
    EXPECT_EQ(PrintError(kModuloAnal, {{"pCompet", "13/2025"}}), "'13/2025' não é uma data válida");
}
