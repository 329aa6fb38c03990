// Every plug-in printed with every report definition: a report or a clean error, never a crash;
// the host itself prints a plug-in only with the plug-in's own definitions.

#include <gtest/gtest.h>

#include <filesystem>

#include "RunVlum.h"
#include "tests/support/TestDatabase.h"
#include "host/PluginDirectory.h"
#include "host/ReportRun.h"

namespace {

// Loads each entry of the definition directory as a definition, in whatever order the directory
// iteration gives, with no filter on name or file type.
std::vector<ReportDefinition> everyDefinition() {
    std::vector<ReportDefinition> definitions;
    for (const auto& entry : std::filesystem::directory_iterator(DefinitionDirectory()))
        definitions.push_back(ReportDefinition::Load(entry.path().string()));
    return definitions;
}

// Values that every definition accepts: a date for each date parameter, the defaults otherwise.
ParameterValues acceptedValues(const ReportDefinition& definition) {
    ParameterValues values;
    // Only date parameters get an entry: pDataFim gets 31/03/2025 and every other date 01/03/2025,
    // so a pair such as pDataIni and pDataFim spans March 2025.
    for (const ParameterDefinition& p : definition.Parameters)
        if (p.Kind == TkqdParamKind::Date) values.emplace_back(p.Name, p.Name == "pDataFim" ? "31/03/2025" : "01/03/2025");
    return values;
}

}  // namespace

TEST(HostDefinitions, EveryPluginWithEveryDefinitionPrintsOrFailsCleanly) {
    TestDatabase database{"tabelacustos.sql"};
    const std::vector<ReportDefinition> definitions = everyDefinition();
    const std::vector<std::string> plugins = ListPlugins(DefaultPluginDirectory());
    ASSERT_GE(definitions.size(), plugins.size());
    // Counts the pairings that threw; the check at the end needs at least one, so some plug-in
    // must meet a definition it cannot print.
    int refused = 0;
    for (const std::string& name : plugins) {
        // Each plug-in library is loaded once and used with every definition.
        PluginLibrary plugin(PluginPath(DefaultPluginDirectory(), name));
        for (const ReportDefinition& definition : definitions) {
            try {
                PrintReport(plugin, definition, acceptedValues(definition));
            } catch (const Exception& e) {
                ++refused;
                // Only Exception counts as a clean failure: any other exception escapes the loop
                // and gtest fails the test.
                EXPECT_FALSE(e.Message().empty()) << name << " / " << definition.Name;
            }
        }
    }
    EXPECT_GT(refused, 0);
}

TEST(HostDefinitions, AReportThatReadsTheMainDataSetOfADefinitionWithoutOne) {
    TestDatabase database{"custos.sql"};
    PluginLibrary plugin(PluginPath(DefaultPluginDirectory(), "vLumORDepartamentoCustoEscritFixo"));
    const ReportDefinition definition = ReportDefinition::Load(DefinitionPath("vLumORTabelaCustos"));
    try {
        // vLumORTabelaCustos has no main data set, and this plug-in reads one, so PrintReport is
        // expected to throw this exact message.
        PrintReport(plugin, definition, {{"pCompet", "01/03/2025"}});
        // Reached only when PrintReport returned instead of throwing.
        ADD_FAILURE() << "printed without its data set";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  "O relatório TvLumORDepartamentoCustoEscritFixo lê o conjunto de dados principal, que a definição "
                  "'vLumORTabelaCustos' não tem.");
    }
}

TEST(HostDefinitions, TheHostRefusesADefinitionOfAnotherPlugin) {
    TestDatabase database{"custos.sql"};
    // Goes through the command-line host, which exits 1 on the mismatch before anything reaches
    // standard output.
    Outcome outcome = vlum("print vLumORDepartamentoCustoEscritFixo --definition vLumORTabelaCustos --db " +
                           database.Path() + " -p pCompet=01/03/2025");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err,
              "A definição vLumORTabelaCustos é do plug-in vLumORTabelaCustos, não de vLumORDepartamentoCustoEscritFixo.\n");
    EXPECT_EQ(outcome.out, "");
}
