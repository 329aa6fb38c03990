// The SQL trace: every statement a run executes, with its values written in, replayable as is.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ScriptDatabase.h"
#include "platform/data/Nutildb.h"

// The trace file named by VLUM_SQL_TRACE gets each executed statement with its parameters written
// in as literals. Quotes inside text are doubled and each statement ends with ";\n".
TEST(SqlTrace, StatementsAreWrittenWithTheirBoundValues) {
    ScriptDatabase database("rastreio", "CREATE TABLE T (CODIGO INTEGER, NOME TEXT); INSERT INTO T VALUES (1, 'it''s');");
    const std::string trace = database.Path() + ".sql";
    std::filesystem::remove(trace);
    // Set before the connection is constructed, because the tests below show that the constructor
    // is where the trace file is checked and opened.
    setenv("VLUM_SQL_TRACE", trace.c_str(), 1);
    {
        // The connection is kept in its own scope so that it is gone before the trace file is
        // read.
        Nutildb::TnConexao connection(database.Path());
        auto rows = Nutildb::ExecutarSQL("select NOME from T where CODIGO = :pCodigo and NOME <> :pNome",
                                         {Variant(int64_t{1}), Variant("o'que")});
        EXPECT_EQ(rows->RecordCount(), 1);
    }
    // Unset so that connections opened later in the run are not traced.
    unsetenv("VLUM_SQL_TRACE");
    std::stringstream written;
    written << std::ifstream(trace).rdbuf();
    std::filesystem::remove(trace);
    EXPECT_EQ(written.str(), "select NOME from T where CODIGO = 1 and NOME <> 'o''que';\n");
}

// The trace may not name the database being read, however it is spelled or linked; a device
// stays usable as the trace.
TEST(SqlTrace, TheDatabaseItselfIsRefusedAndLeftAsItWas) {
    // The trace path is tried as the database path itself, as the same path with "/./" inside, and
    // through a symbolic link and a hard link to the file.
    ScriptDatabase database("rastreado", "CREATE TABLE T (CODIGO INTEGER);");
    const std::filesystem::path path(database.Path());
    const std::string symbolic = database.Path() + ".link";
    const std::string hard = database.Path() + ".hard";
    std::filesystem::create_symlink(path, symbolic);
    std::filesystem::create_hard_link(path, hard);
    std::stringstream before;
    before << std::ifstream(database.Path(), std::ios::binary).rdbuf();
    // Each spelling must be refused by the TnConexao constructor, and the message quotes the
    // spelling exactly as it was given.
    for (const std::string& trace : {database.Path(), (path.parent_path() / "." / path.filename()).string(), symbolic, hard}) {
        setenv("VLUM_SQL_TRACE", trace.c_str(), 1);
        try {
            Nutildb::TnConexao connection(database.Path());
            ADD_FAILURE() << trace << " was accepted";
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "O arquivo de rastreio de SQL '" + trace + "' é o próprio banco de dados: nada será gravado nele.");
        }
    }
    // A device such as /dev/null is still accepted as a trace file.
    setenv("VLUM_SQL_TRACE", "/dev/null", 1);
    {
        Nutildb::TnConexao connection(database.Path());
        EXPECT_EQ(Nutildb::ExecutarSQL("select CODIGO from T")->RecordCount(), 0);
    }
    unsetenv("VLUM_SQL_TRACE");
    std::stringstream after;
    after << std::ifstream(database.Path(), std::ios::binary).rdbuf();
    // The database file must be byte for byte as before, so none of the refused attempts wrote to
    // it.
    EXPECT_EQ(after.str(), before.str());
    std::filesystem::remove(symbolic);
    std::filesystem::remove(hard);
}

// A trace that cannot be opened or written names the file and the system's reason.
TEST(SqlTrace, ATraceThatCannotBeWrittenNamesTheFileAndTheReason) {
    // Two failures: a directory that does not exist makes the open fail, and /dev/full makes
    // writing fail because it reports no space. Each message names the file and gives the system's
    // reason.
    ScriptDatabase database("rastreio-falho", "CREATE TABLE T (CODIGO INTEGER);");
    const std::string missing = database.Path() + ".nada/rastreio.sql";
    setenv("VLUM_SQL_TRACE", missing.c_str(), 1);
    try {
        Nutildb::TnConexao connection(database.Path());
        ADD_FAILURE() << missing << " was opened";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(std::string(e.what()), "Não foi possível abrir o arquivo de rastreio de SQL '" + missing +
                                             "': o arquivo não existe.");
    }
    // Opening /dev/full succeeds, so the error arises only once a statement has run and its line
    // has to be written.
    setenv("VLUM_SQL_TRACE", "/dev/full", 1);
    try {
        Nutildb::TnConexao connection(database.Path());
        Nutildb::ExecutarSQL("select CODIGO from T");
        ADD_FAILURE() << "the trace was written";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(std::string(e.what()), "Não foi possível gravar o arquivo de rastreio de SQL '/dev/full': não há espaço livre no disco.");
    }
    unsetenv("VLUM_SQL_TRACE");
}
