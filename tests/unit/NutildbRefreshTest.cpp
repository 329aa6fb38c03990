// RefreshSQL, and the last-purchase statement of the stock position with a purchase entered
// with a time of day, on the office schema.

#include <gtest/gtest.h>

#include "ScriptDatabase.h"
#include "platform/data/Nutildb.h"
#include "platform/util/SysUtils.h"

using Nutildb::ExecutarSQL;

namespace {

// Material 1 is bought on 10 March at 16:45 for 50 and on 11 March at 08:00 for 60. Material 2 is
// bought on 1 March, with no time, for 35.
const char* const kCompras = R"(
INSERT INTO MATLESCRIT (CODIGOMATLESCRIT, DESCRMATLESCRIT, SIGLAUNIDMED) VALUES (1, 'Papel', 'RESMA'), (2, 'Caneta', 'UN');
INSERT INTO NOTAENTRESCRIT VALUES (1, 10, '1', '2025-03-10 16:45:00', 50), (1, 11, '1', '2025-03-11 08:00:00', 60),
                                  (1, 12, '1', '2025-03-01', 70);
INSERT INTO ITEMNEESCRIT VALUES (1, 10, '1', 1, 1, 1, 10, 50.00, 50.00), (1, 11, '1', 1, 1, 1, 10, 60.00, 60.00),
                                (1, 12, '1', 1, 2, 2, 100, 35.00, 70.00);
)";

// The statement as the stock position report runs it.
const char* const kUltimasCompras =
    "select i.CodigoMatlEscrit, i.valorUnitMatl, i.qtdematl, i.qtdematlconv from ItemNEEscrit i join NOTAENTRESCRIT n "
    "on i.CODIGOPESSOA=n.CODIGOPESSOA and i.NUMERONE=n.NUMERONE and i.SERIENE=n.SERIENE where n.DATAENTRADANE = "
    "(select max(NN.DATAENTRADANE) from NOTAENTRESCRIT NN join ItemNEEscrit ii on ii.CODIGOPESSOA = nn.CODIGOPESSOA "
    "and ii.NUMERONE=nn.NUMERONE and ii.SERIENE=nn.SERIENE where cast(NN.DATAENTRADANE as Date) <= :dataPosicaoEstoque "
    "and i.CodigoMatlEscrit = ii.CodigoMatlEscrit group by ii.CODIGOMATLESCRIT) GROUP BY i.CodigoMatlEscrit, "
    "i.valorUnitMatl, i.qtdematl, i.qtdematlconv order by 1";

// The database is built once for the suite. Each test then opens its own TnConexao in the member
// initializer, which relies on SetUpTestSuite having already filled database_.
class NutildbRefreshTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { database_ = std::make_unique<ScriptDatabase>("nutildb_refresh", kCompras, true); }
    static void TearDownTestSuite() { database_.reset(); }

    static inline std::unique_ptr<ScriptDatabase> database_;
    Nutildb::TnConexao conexao_{database_->Path()};
};

// Builds a date-only Variant at midnight, the form in which the report passes the position date.
Variant Data(int ano, int mes, int dia) { return Variant::FromDate(EncodeDate(ano, mes, dia)); }

}  // namespace

// The subquery casts the entry date to a date before comparing it with the position, so the 16:45
// purchase counts on 10 March. Its max keeps the full timestamp, which then equals the outer row's
// timestamp. At 11 March the price for material 1 becomes 60. At 28 February no purchase is old
// enough, so no rows remain.
TEST_F(NutildbRefreshTest, PurchaseOnThePositionDateCountsWhateverItsTimeAndTheNextDayDoesNot) {
    auto compras = ExecutarSQL(kUltimasCompras, {Data(2025, 3, 10)}, true, false, -1, "", nullptr, true);
    ASSERT_EQ(compras->RecordCount(), 2);
    EXPECT_EQ(compras->FieldByName("CodigoMatlEscrit")->AsInteger(), 1);
    EXPECT_DOUBLE_EQ(compras->FieldByName("valorUnitMatl")->AsFloat(), 50.0);
    compras->Next();
    EXPECT_DOUBLE_EQ(compras->FieldByName("valorUnitMatl")->AsFloat(), 35.0);

    // RefreshSQL reruns the dataset's own statement with the new parameter values, in the same
    // object.
    Nutildb::RefreshSQL(*compras, {Data(2025, 3, 11)}, true);
    ASSERT_EQ(compras->RecordCount(), 2);
    EXPECT_DOUBLE_EQ(compras->FieldByName("valorUnitMatl")->AsFloat(), 60.0);

    Nutildb::RefreshSQL(*compras, {Data(2025, 2, 28)}, true);
    EXPECT_EQ(compras->RecordCount(), 0);
}

// The first query matches notes 10 to 12 but is limited to 2 rows. After a refresh with 11, notes
// 11 and 12 come back within the same limit. The NUMERONE index also survives, which is why
// FindKey can locate 12.
TEST_F(NutildbRefreshTest, RefreshKeepsTheObjectItsIndexAndLimit) {
    auto itens = ExecutarSQL("select SEQITEMNE, NUMERONE from ITEMNEESCRIT where NUMERONE >= :n", {10}, true, false, 2,
                             "NUMERONE");
    TnClientDataSet* const mesmo = itens.get();
    Nutildb::RefreshSQL(*itens, {11}, true);
    EXPECT_EQ(itens.get(), mesmo);
    ASSERT_EQ(itens->RecordCount(), 2);
    EXPECT_EQ(itens->IndexFieldNames(), "NUMERONE");
    EXPECT_EQ(itens->RecNo(), 1);
    EXPECT_TRUE(itens->FindKey({12}));
}

// Refreshing with no value for :d throws, and the rows already loaded stay, with X still 10. A
// dataset that ExecutarSQL did not create is refused.
TEST_F(NutildbRefreshTest, FailingRefreshLeavesTheRowsAndForeignDataSetsAreRefused) {
    auto itens = ExecutarSQL("select NUMERONE / :d X from ITEMNEESCRIT where NUMERONE = 10", {1});
    EXPECT_THROW(Nutildb::RefreshSQL(*itens, {}, true), Exception);
    EXPECT_EQ(itens->FieldByName("X")->AsInteger(), 10);

    TnClientDataSet proprio;
    EXPECT_THROW(Nutildb::RefreshSQL(proprio, {1}, true), Exception);
}
