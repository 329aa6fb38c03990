// The entry-count data module on a small database (tests/fixtures/lancamentos.sql), and
// the entry-count reports through it on the demo database.

#include <gtest/gtest.h>



#include "tests/support/TestDatabase.h"
#include "tests/support/DemoDatabaseSuite.h"
#include "host/PluginDirectory.h"
#include "host/ReportRun.h"
#include "host/TextRenderer.h"
#include "platform/datamodules/Nutilform.h"
#include "platform/report/Kpxclass.h"

namespace {

// One selection for the module: the period as dd/mm/yyyy text, plus the inclusion texts for
// origin, company, establishment and user. An empty text leaves that part unrestricted.
struct Selecao {
    std::string dataIni;
    std::string dataFim;
    std::string digitImport;
    std::string empresa;
    std::string estab;
    std::string usuario;
};

// All of March 2025 with nothing excluded, which in the fixture is 25 typed, 13 imported and 61
// automatic entries.
const Selecao kMarco{"01/03/2025", "31/03/2025", "", "", "", ""};

// Totals of the three count columns over every row of a run. The defaulted == lets EXPECT_EQ
// compare whole results, and << prints them as typed/imported/automatic in failure messages.
struct Contagens {
    int digitados = 0;
    int importados = 0;
    int automaticos = 0;
    bool operator==(const Contagens&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Contagens& c) {
    return out << c.digitados << "/" << c.importados << "/" << c.automaticos;
}

}  // namespace

class EntryCountModule : public ::testing::Test {
protected:
    // Each test gets a new database from the fixture and a new module created by class name.
    TestDatabase database{"lancamentos.sql"};
    std::unique_ptr<TnDMPowerParam> modulo = Nutilform::CriarDMNovo("TvLumDPCalculoApontamentoModulo");

    // Sets every selection parameter before each run, so only parameters not set here, such as
    // pProgresso, carry over from an earlier call. The grouping is always "1". Returns the
    // module's own result data set, the same object on every run.
    TnClientDataSet& processar(const Selecao& s) {
        TkqdPowerParam& p = modulo->PowerParam();
        p.Param("pDataIni").SetAsDate(StrToDate(s.dataIni));
        p.Param("pDataFim").SetAsDate(StrToDate(s.dataFim));
        p.Param("pQuebra").SetAsString("1");
        p.Param("pDigitImport").SetAsString(s.digitImport);
        p.Param("pInclusionEmpresa").SetAsString(s.empresa);
        p.Param("pInclusionEstab").SetAsString(s.estab);
        p.Param("pInclusionUsuario").SetAsString(s.usuario);
        modulo->Processar();
        return *modulo->FindComponent("nClientDataSet");
    }

    // Walks the rows from First to Eof; a run with no rows gives 0/0/0.
    Contagens somar(const Selecao& s) {
        TnClientDataSet& dados = processar(s);
        Contagens soma;
        for (dados.First(); !dados.Eof(); dados.Next()) {
            soma.digitados += dados.FieldByName("QtdadeDigit")->AsInteger();
            soma.importados += dados.FieldByName("QtdadeImport")->AsInteger();
            soma.automaticos += dados.FieldByName("QtdadeAutom")->AsInteger();
        }
        return soma;
    }
};

// The expected totals show several rules. Origin 1 means automatic, 2 typed and 3 imported. A
// blank origin text acts like an empty one, and "13" picks both 1 and 3. User "0" holds only
// automatic entries (5 + 36 + 8 = 49). The end date counts in full: running to 1 April adds 100
// typed and 50 imported entries.
TEST_F(EntryCountModule, CountsPerKindEqualTheEntriesOfEachSelection) {
    const std::string mar1 = "01/03/2025", mar31 = "31/03/2025";
    // period, origins, companies, establishments, users -> typed, imported, automatic
    const std::vector<std::pair<Selecao, Contagens>> casos = {
        {{mar1, mar31, "", "", "", ""}, {25, 13, 61}},
        {{mar1, mar31, "1", "", "", ""}, {0, 0, 61}},
        {{mar1, mar31, "2", "", "", ""}, {25, 0, 0}},
        {{mar1, mar31, "3", "", "", ""}, {0, 13, 0}},
        {{mar1, mar31, "2;3", "", "", ""}, {25, 13, 0}},
        {{mar1, mar31, "  ", "", "", ""}, {25, 13, 61}},
        {{mar1, mar31, "9", "", "", ""}, {0, 0, 0}},
        {{mar1, mar31, "", "2", "", ""}, {7, 0, 0}},
        {{mar1, mar31, "", "", "2", ""}, {3, 0, 0}},
        {{mar1, mar31, "", "", "", "0"}, {0, 0, 49}},
        {{mar1, mar31, "", "", "", "1-2"}, {18, 13, 12}},
        {{mar1, mar31, "13", "1", "", "2"}, {0, 9, 12}},
        {{mar1, "01/04/2025", "", "", "", ""}, {125, 63, 61}},
        {{"28/02/2025", "03/03/2025", "", "", "", ""}, {80, 0, 0}},
        {{"01/05/2025", "31/05/2025", "", "", "", ""}, {0, 0, 0}},
    };
    for (const auto& [selecao, esperado] : casos)
        EXPECT_EQ(somar(selecao), esperado) << selecao.dataIni << "-" << selecao.dataFim << " origem '" << selecao.digitImport
                                            << "' empresa '" << selecao.empresa << "' estab '" << selecao.estab
                                            << "' usuario '" << selecao.usuario << "'";
}

// Each field is followed by a bar, so an empty origin at the end shows as a doubled bar. Typed and
// imported counts share a row, while each automatic origin (none, FIS, FPA) gets its own row.
TEST_F(EntryCountModule, OneRowPerAutomaticOriginInCompanyModuleUserOrder) {
    TnClientDataSet& dados = processar(kMarco);
    std::string linhas;
    for (dados.First(); !dados.Eof(); dados.Next()) {
        for (int i = 0; i < dados.FieldCount(); ++i) linhas += dados.Fields(i)->AsString() + "|";
        linhas += "\n";
    }
    EXPECT_EQ(linhas,
              "1|1|0||2|1|Contabilidade - Lançamentos|0|0|5||\n"
              "1|1|0||2|1|Contabilidade - Lançamentos|0|0|36|FIS|\n"
              "1|1|0||2|1|Contabilidade - Lançamentos|0|0|8|FPA|\n"
              "1|1|1|ZECA|2|1|Contabilidade - Lançamentos|15|4|0||\n"
              "1|2|1|ZECA|3|1|Contabilidade - Lotes Importados|3|0|0||\n"
              "1|1|2|ANA|41|4|Escrita Fiscal - Entradas|0|9|0||\n"
              "1|1|2|ANA|44|4|Escrita Fiscal - Apuração de Impostos|0|0|12|FIS|\n"
              "2|1|3|CARLA|61|2|Folha de Pagamento - Cálculo Mensal|7|0|0||\n");
}

// The data set from the first run is given an index and a company-1 filter. After a run for
// company 2, the expected count of 1 is that run's single row, not the eight rows of the first
// run.
TEST_F(EntryCountModule, EachRunReplacesThePreviousRows) {
    TnClientDataSet& dados = processar(kMarco);
    dados.SetIndexFieldNames("NomeUsuario");
    dados.SetFilter("CodigoEmpresa = 1");
    dados.SetFiltered(true);
    EXPECT_EQ(somar({"01/03/2025", "31/03/2025", "", "2", "", ""}), (Contagens{7, 0, 0}));
    EXPECT_EQ(dados.RecordCount(), 1);
}

// The inclusion text is refused with the text quoted in the message. pProgresso stays set on the
// module, so the second run, with a valid selection, fails on the address alone.
TEST_F(EntryCountModule, RefusesInclusionsThatAreNoCodesAndUnknownProgressAddresses) {
    try {
        somar({"01/03/2025", "31/03/2025", "", "1; drop table EMPRESA", "", ""});
        FAIL() << "inclusão aceita";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Inclusão inválida: '1; drop table EMPRESA'");
    }
    modulo->PowerParam().Param("pProgresso").SetAsString("12345");
    try {
        somar(kMarco);
        FAIL() << "endereço aceito";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "O texto de endereço '12345' não indica um objeto TkpxReport ativo.");
    }
}

// The progress address is the text of a live report's handle. The run must leave two events on
// that report, the last a progress with Done 1.
TEST_F(EntryCountModule, ShowsProgressOnTheReportItIsGiven) {
    TkpxReport relatorio;
    modulo->PowerParam().Param("pProgresso").SetAsString(Handles::TextoEndereco(relatorio.Handle()));
    somar(kMarco);
    ASSERT_EQ(relatorio.Events().size(), 2u);
    EXPECT_EQ(std::get<TkpxProgress>(relatorio.Events().back()).Done, 1);
}

class EntryCountDemo : public DemoDatabaseSuite {};

TEST_F(EntryCountDemo, ReportsPrintTheYearOfTheDemoDatabase) {
    // The grand total comes from the database itself, so the check holds for whatever the demo
    // database has for 2025.
    const std::string total = Nutildb::ExecutarSQL("select sum(QTDELANCAMENTO) from LANCAMENTOMODULO where "
                                                   "DATALANCAMENTO between '2025-01-01' and '2025-12-31'")
                                  ->Fields(0)
                                  ->AsString();
    const ParameterValues ano = {{"pDataIni", "01/01/2025"}, {"pDataFim", "31/12/2025"}, {"pTipo", "2"}};
    // Both listing plug-ins must put the same grand total in RD4 and end on section 12. The
    // monthly plug-in is checked for its total label and for rendering some text.
    for (const std::string plugin : {"vLumORLancamentoPorUsuarioModulo", "vLumORLancamentoPorUsuario"}) {
        const PrintedReport impresso =
            PrintReport(PluginLibrary(PluginPath(DefaultPluginDirectory(), plugin)),
                        ReportDefinition::Load(DefinitionPath(plugin)), ano);
        const auto& ultimo = std::get<TkpxSectionPrinted>(impresso.Report->Events().back());
        EXPECT_EQ(impresso.Report->GetParams()->GetValues("RD4"), "Total Geral: " + total) << plugin;
        EXPECT_EQ(ultimo.Section, 12) << plugin;
    }
    const std::string mensal = "vLumORLancamentoPorUsuarioMensal";
    const PrintedReport impresso = PrintReport(PluginLibrary(PluginPath(DefaultPluginDirectory(), mensal)),
                                               ReportDefinition::Load(DefinitionPath(mensal)), ano);
    EXPECT_EQ(impresso.Report->GetParams()->GetValues("R01"), "    *** Total Geral ");
    EXPECT_FALSE(RenderText(*impresso.Report).empty());
}
