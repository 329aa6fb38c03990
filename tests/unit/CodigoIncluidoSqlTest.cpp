/*
 * Checks the SQL function CODIGO_INCLUIDO through queries on a seven-row TAREFA table. codigos
 * binds an inclusion text and returns the chosen codes in ascending order. The tests compare those
 * lists and the message raised for bad texts, and check the CDS helper that reaches the client
 * data set behind a query result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptDatabase.h"
#include "platform/data/Nutildb.h"
#include "platform/util/Classes.h"

using Nutildb::ExecutarSQL;

namespace {

const char* const kTarefas = R"(
CREATE TABLE TAREFA (CODIGOTAREFA INTEGER);
INSERT INTO TAREFA (CODIGOTAREFA) VALUES (1), (2), (3), (5), (7), (9), (NULL);
)";

std::vector<std::string> codigos(const std::string& inclusao) {
    // The inclusion text travels as the bound :pInclusao parameter, so the function receives it as
    // a value and not as part of the statement.
    Nutildb::TnSQLDataSet dados = ExecutarSQL(
        "select CODIGOTAREFA from TAREFA where CODIGO_INCLUIDO(CODIGOTAREFA, :pInclusao) = 1 order by CODIGOTAREFA",
        {Variant(inclusao)});
    std::vector<std::string> lidos;
    for (dados->First(); !dados->Eof(); dados->Next()) lidos.push_back(dados->FieldByName("CODIGOTAREFA")->AsString());
    return lidos;
}

}  // namespace

class CodigoIncluidoSql : public ::testing::Test {
protected:
    // Declared before conexao, so the database exists when the connection opens on its path, and
    // it is destroyed after the connection.
    ScriptDatabase banco{"codigo-incluido", kTarefas};
    Nutildb::TnConexao conexao{banco.Path()};
};

TEST_F(CodigoIncluidoSql, SelectsTheCodesOfTheInclusion) {
    EXPECT_EQ(codigos("1;5"), (std::vector<std::string>{"1", "5"}));
    // Blanks around numbers and separators are ignored, and "2 - 7" is an inclusive range, giving
    // 2, 3, 5 and 7 from the table, plus 9.
    EXPECT_EQ(codigos(" 2 - 7 ; 9"), (std::vector<std::string>{"2", "3", "5", "7", "9"}));
    EXPECT_EQ(codigos("4"), std::vector<std::string>{});
    // A blank text holds every code; a null code is never chosen.
    EXPECT_EQ(codigos("  "), (std::vector<std::string>{"1", "2", "3", "5", "7", "9"}));
}

TEST_F(CodigoIncluidoSql, InvalidTextRaisesThePlatformsMessage) {
    for (const std::string texto : {"x", "1;;3", "9-5", "1; 2 or 1=1"}) {
        SCOPED_TRACE(texto);
        try {
            codigos(texto);
            ADD_FAILURE() << "aceito";
        } catch (const EDatabaseError&) {
            // Listed before the Exception handler, so a database error here counts as a failure,
            // because only the inclusion's own message is expected.
            ADD_FAILURE() << "erro do banco em vez do da inclusão";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "Inclusão inválida: '" + texto + "'");
        }
    }
    // The failure leaves nothing behind for the next statement's own error.
    try {
        ExecutarSQL("select NADA from TAREFA");
        ADD_FAILURE() << "aceito";
    } catch (const EDatabaseError& e) {
        EXPECT_NE(e.Message().find("NADA"), std::string::npos);
    }
    // A valid inclusion still works after the failures: "3" picks exactly one row.
    EXPECT_EQ(codigos("3").size(), 1u);
}

TEST_F(CodigoIncluidoSql, CdsGivesTheClientDataSetOfAQueryResult) {
    Nutildb::TnSQLDataSet dados = ExecutarSQL("select CODIGOTAREFA from TAREFA order by CODIGOTAREFA");
    TnClientDataSet& cds = Nutildb::CDS(dados.get());
    cds.SetIndexFieldNames("CODIGOTAREFA");
    EXPECT_TRUE(cds.FindKey({Variant(5)}));
    TObject outro;
    EXPECT_THROW(Nutildb::CDS(&outro), Exception);
    EXPECT_THROW(Nutildb::CDS(nullptr), Exception);
}
