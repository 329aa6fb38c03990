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

// The sections of one number that a print of the plug-in on the current database recorded.
std::vector<TkpxSectionPrinted> secoes(const std::string& plugin, const ParameterValues& valores, int numero) {
    PluginLibrary biblioteca(PluginPath(DefaultPluginDirectory(), plugin));
    const PrintedReport impresso = PrintReport(biblioteca, ReportDefinition::Load(DefinitionPath(plugin)), valores);
    std::vector<TkpxSectionPrinted> encontradas;
    for (const TkpxEvent& evento : impresso.Report->Events())
        if (const auto* secao = std::get_if<TkpxSectionPrinted>(&evento); secao && secao->Section == numero)
            encontradas.push_back(*secao);
    return encontradas;
}

std::string texto(const TkpxPairs& pares, const std::string& nome) {
    for (const auto& [chave, valor] : pares)
        if (chave == nome) return valor;
    return "";
}

struct Falha {
    std::string tipo;  // EkqdError, EConvertError or another Exception
    std::string mensagem;
    size_t eventos;    // what the report recorded before it failed
};

// Prints with the values as given, without the host's check of parameter values, and reports how
// the plug-in failed.
Falha imprimirSemVerificar(const std::string& plugin, const ParameterValues& valores) {
    PluginLibrary biblioteca(PluginPath(DefaultPluginDirectory(), plugin));
    const ReportDefinition definicao = ReportDefinition::Load(DefinitionPath(plugin));
    const std::unique_ptr<TkpxReport> relatorio = definicao.BuildReport();
    FillParameters(definicao, *relatorio, valores);
    const Nutildb::TnSQLDataSet dados = OpenMainDataSet(definicao, *relatorio);
    relatorio->SetDataSet(dados.get());
    try {
        biblioteca.Imprimir(relatorio->Handle());
    } catch (const EkqdError& e) {
        return {"EkqdError", e.Message(), relatorio->Events().size()};
    } catch (const EConvertError& e) {
        return {"EConvertError", e.Message(), relatorio->Events().size()};
    } catch (const Exception& e) {
        return {"Exception", e.Message(), relatorio->Events().size()};
    }
    return {"", "", relatorio->Events().size()};
}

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
        const auto [tipo, mensagem, eventos] = imprimirSemVerificar(plugin, periodo("15/01/2024", "14/01/2025", ""));
        EXPECT_EQ(tipo, "EkqdError");
        EXPECT_EQ(mensagem, "Limite máximo de meses excedido");
        EXPECT_EQ(eventos, 0u);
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

TEST_F(CostControls, StoredDepartmentPrintsAsItStandsWhereTheModuleReportsLabelsShowTheRow) {
    const std::string linha =
        "select 1 as CodigoModulo, 1 as CodigoEmpresa, 'Alfa Comércio Ltda' as NomeEmpresa, '2024-11-01' as "
        "CompetControle_1, 1 as QtdadeAutom, 2 as QtdadeDigit, 3 as QtdadeImport, '[Step_1.NomeEmpresa]' as DescrDptoEscrit";
    const auto linhaDigitados = [&](const std::string& plugin) {
        const PrintedReport impresso = PrintPlugin(plugin, periodo("01/11/2024", "31/01/2025", "2"), consulta(linha));
        for (const TkpxEvent& evento : impresso.Report->Events())
            if (const auto* secao = std::get_if<TkpxSectionPrinted>(&evento); secao && secao->Section == 8)
                return secao->Captions;
        return TkpxPairs{};
    };
    EXPECT_EQ(texto(linhaDigitados(kEmpresaSint), "DescrDptoEscrit"), "[Step_1.NomeEmpresa]");
    EXPECT_EQ(texto(linhaDigitados(kModuloSint), "Step_1.NomeEmpresa"), "Alfa Comércio Ltda");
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

// The reports' own conversion error, whatever the host checks before it runs them.
TEST_F(CostControls, DateParameterThatIsNoDateStopsBeforePrinting) {
    const std::vector<std::pair<std::string, ParameterValues>> cases = {
        {kModuloSint, periodo("32/01/2025", "31/01/2025", "")},
        {kEmpresaSint, periodo("01/01/2025", "jan", "")},
        {kEmpresaAnal, {{"pCompet", ""}}},
        {kModuloAnal, {{"pCompet", "13/2025"}}},
    };
    const std::vector<std::string> mensagens = {"'32/01/2025' não é uma data válida", "'jan' não é uma data válida",
                                                "'' não é uma data válida", "'13/2025' não é uma data válida"};
    for (size_t i = 0; i < cases.size(); ++i) {
        const auto [tipo, mensagem, eventos] = imprimirSemVerificar(cases[i].first, cases[i].second);
        EXPECT_EQ(tipo, "EConvertError") << cases[i].first;
        EXPECT_EQ(mensagem, mensagens[i]) << cases[i].first;
        EXPECT_EQ(eventos, 0u) << cases[i].first;
    }
}

// Figures worked out by hand from the fixture's entries.
TEST_F(CostControls, TotalsAgreeWithTheFixtureWorkedByHand) {
    const ParameterValues novembro = periodo("01/11/2024", "31/01/2025", "");
    // CTB: company 1 typed 10 + 3 and 8, automatic 4, imported 6; company 2 typed 5, automatic 7.
    // FPA: company 2 typed 9, company 3 imported 2. FIS: company 1 automatic 12.
    std::vector<std::string> totaisModulo;
    for (const auto& rodape : secoes(kModuloSint, novembro, 9)) totaisModulo.push_back(texto(rodape.Captions, "tGeral"));
    EXPECT_EQ(totaisModulo, (std::vector<std::string>{"43", "11", "12"}));

    const auto totais = secoes(kEmpresaSint, novembro, 13);
    ASSERT_EQ(totais.size(), 5u);
    EXPECT_EQ(texto(totais[0].Params, "T1"), "17");  // November: 10 + 3 typed, 4 automatic
    EXPECT_EQ(texto(totais[0].Params, "T13"), "31");
    const auto digitados = secoes(kEmpresaSint, novembro, 8);
    EXPECT_EQ(texto(digitados[0].Captions, "tParcial"), "21");
    EXPECT_EQ(texto(digitados[2].Captions, "DescrDptoEscrit"), "Contábil");  // company 2 in CTB: departments 2 and 1

    // December 2024: company 1 imported 6 in CTB, company 2 typed 9 and company 3 imported 2 in FPA.
    const auto gerais = secoes(kEmpresaAnal, {{"pCompet", "01/12/2024"}}, 9);
    ASSERT_FALSE(gerais.empty());
    EXPECT_EQ(texto(gerais.back().Params, "R2"), "17");
    EXPECT_EQ(texto(gerais.back().Params, "R3"), "8");
    std::vector<std::string> acumulados;
    for (const auto& linha : secoes(kModuloAnal, {{"pCompet", "01/12/2024"}}, 8)) acumulados.push_back(texto(linha.Params, "T1"));
    EXPECT_EQ(acumulados, (std::vector<std::string>{"", "6", "9"}));  // set after each line prints
}
