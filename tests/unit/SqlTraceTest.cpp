// The SQL trace: every statement a run executes, with its values written in, replayable as is.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ScriptDatabase.h"
#include "platform/data/Nutildb.h"

TEST(SqlTrace, StatementsAreWrittenWithTheirBoundValues) {
    ScriptDatabase database("rastreio", "CREATE TABLE T (CODIGO INTEGER, NOME TEXT); INSERT INTO T VALUES (1, 'it''s');");
    const std::string trace = database.Path() + ".sql";
    std::filesystem::remove(trace);
    setenv("VLUM_SQL_TRACE", trace.c_str(), 1);
    {
        Nutildb::TnConexao connection(database.Path());
        auto rows = Nutildb::ExecutarSQL("select NOME from T where CODIGO = :pCodigo and NOME <> :pNome",
                                         {Variant(int64_t{1}), Variant("o'que")});
        EXPECT_EQ(rows->RecordCount(), 1);
    }
    unsetenv("VLUM_SQL_TRACE");
    std::stringstream written;
    written << std::ifstream(trace).rdbuf();
    std::filesystem::remove(trace);
    EXPECT_EQ(written.str(), "select NOME from T where CODIGO = 1 and NOME <> 'o''que';\n");
}
