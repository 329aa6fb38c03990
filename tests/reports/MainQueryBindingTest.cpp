#include <gtest/gtest.h>

#include "tests/support/TestDatabase.h"
#include "host/ReportRun.h"

// The main query's placeholders are bound by the names SQLite finds in it: one in a comment
// takes no value and shifts none.
TEST(MainQuery, BindsEachPlaceholderByItsName) {
    TestDatabase database{"custos.sql"};
    ReportDefinition definition;
    definition.Name = "consulta";
    definition.Query = "select :pB as B /* :pA */, -- :pC\n :pA as A, :PB as B2";
    definition.Parameters = {{"pA", TkqdParamKind::Integer, "A", "", false},
                             {"pB", TkqdParamKind::String, "B", "", false},
                             {"pC", TkqdParamKind::String, "C", "", false}};
    std::unique_ptr<TkpxReport> report = definition.BuildReport();
    FillParameters(definition, *report, {{"pA", "5"}, {"pB", "texto"}, {"pC", "outro"}});
    Nutildb::TnSQLDataSet data = OpenMainDataSet(definition, *report);
    EXPECT_EQ(data->FieldByName("A")->AsInteger(), 5);
    EXPECT_EQ(data->FieldByName("B")->AsString(), "texto");
    EXPECT_EQ(data->FieldByName("B2")->AsString(), "texto");
}
