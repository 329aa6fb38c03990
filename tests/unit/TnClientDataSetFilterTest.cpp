/*
 * Checks TnClientDataSet filter expressions against a six-row table built in SetUp. It covers
 * which rows each expression keeps, which texts are refused with an EDatabaseError that quotes
 * them, the nesting limit, and how RecordCount and the cursor follow the filter. Filtered() sets
 * an expression, turns filtering on and walks the visible rows from First to Eof, collecting their
 * codes in table order.
 */
#include <gtest/gtest.h>

#include "platform/memtable/TnClientDataSet.h"

namespace {

// Six companies; NOME of 6 and DATA of 5 are null.
class TnClientDataSetFilter : public ::testing::Test {
protected:
    // AppendRecord takes values in the order of these field definitions, and Variant() stores a
    // null.
    void SetUp() override {
        table_.FieldDefs().Add("CODIGOEMPRESA", TFieldType::ftInteger);
        table_.FieldDefs().Add("NOME", TFieldType::ftString, 30);
        table_.FieldDefs().Add("VALOR", TFieldType::ftFloat);
        table_.FieldDefs().Add("DATA", TFieldType::ftDate);
        table_.FieldDefs().Add("ATIVO", TFieldType::ftBoolean);
        table_.CreateDataSet();
        table_.AppendRecord({1, "Ana", 0.5, "2024-01-10", true});
        table_.AppendRecord({2, "João", 2.0, "2024-03-01", false});
        table_.AppendRecord({3, "O'Brien", -2.5, "2024-03-15", true});
        table_.AppendRecord({4, "José", 10.0, "2024-04-30", false});
        table_.AppendRecord({5, "ana", 5.0, Variant(), true});
        table_.AppendRecord({6, Variant(), 7.25, "2023-12-31", true});
    }

    // Filtering stays on afterwards, so later steps of a test see the filtered view.
    std::vector<int> Filtered(const std::string& expression) {
        table_.SetFilter(expression);
        table_.SetFiltered(true);
        std::vector<int> codes;
        for (table_.First(); !table_.Eof(); table_.Next())
            codes.push_back(table_.FieldByName("CODIGOEMPRESA")->AsInteger());
        return codes;
    }

    TnClientDataSet table_;
};

struct FilterCase {
    const char* expression;
    std::vector<int> codes;
};

}  // namespace

TEST_F(TnClientDataSetFilter, SelectsTheRowsTheExpressionDescribes) {
    // A quoted literal is converted to the field's type: '3' for the integer, 'True' for the
    // boolean, and dates in either text form. A field may also be compared with another field:
    // CODIGOEMPRESA > VALOR holds only for 1 > 0.5 and 3 > -2.5.
    const std::vector<FilterCase> cases = {
        // comparisons, with field names and keywords in any case
        {"CODIGOEMPRESA = 3", {3}},
        {"codigoempresa <> 3", {1, 2, 4, 5, 6}},
        {"CodigoEmpresa >= 5", {5, 6}},
        {"CODIGOEMPRESA < 2 Or CODIGOEMPRESA > 5", {1, 6}},
        {"CODIGOEMPRESA = '3'", {3}},
        {"VALOR > 1.5 and VALOR <= 7.25", {2, 5, 6}},
        {"VALOR < -1", {3}},
        {"CODIGOEMPRESA > VALOR", {1, 3}},
        {"ATIVO = 'True'", {1, 3, 5, 6}},
        // the inclusion conditions, as built and as rewritten into comparisons
        {"CODIGOEMPRESA IN (1, 3)", {1, 3}},
        {"CODIGOEMPRESA not in (1, 3)", {2, 4, 5, 6}},
        {"CODIGOEMPRESA BETWEEN 2 AND 4", {2, 3, 4}},
        {"(CODIGOEMPRESA IN (1, 3) OR CODIGOEMPRESA BETWEEN 5 AND 9)", {1, 3, 5, 6}},
        {"(CODIGOEMPRESA >=  5 and CODIGOEMPRESA <=  9)", {5, 6}},
        {"(CODIGOEMPRESA IN (1, 3) OR CODIGOEMPRESA >=  5 and CODIGOEMPRESA <=  9)", {1, 3, 5, 6}},
        {" ( CODIGOEMPRESA IN ( 2, 4) and NOME IN ( 'José' ))", {4}},
        // text: exact, doubled quotes, LIKE by characters
        {"NOME = 'Ana'", {1}},
        {"NOME = 'O''Brien'", {3}},
        {"NOME like 'Jo%'", {2, 4}},
        {"NOME LIKE '_o_é'", {4}},
        {"NOME like '%a'", {1, 5}},
        {"NOME NOT LIKE '%a%'", {2, 3, 4}},
        // nulls fail every comparison but IS NULL
        {"NOME <> 'Ana'", {2, 3, 4, 5}},
        {"NOME IS NULL", {6}},
        {"NOME is not null and DATA IS NULL", {5}},
        // dates from the locale's short date or ISO text
        {"DATA = '15/03/2024'", {3}},
        {"DATA >= '2024-03-01' AND DATA < '01/05/2024'", {2, 3, 4}},
        // grouping and negation
        {"not (CODIGOEMPRESA = 1 or CODIGOEMPRESA = 2) and (VALOR > 6 or NOME = 'ana')", {4, 5, 6}},
        {"NOT NOT CODIGOEMPRESA = 1", {1}},
        {"", {1, 2, 3, 4, 5, 6}},
    };
    // Text equality is case-sensitive, so 'Ana' matches only 1 and 'ana' only 5, while field names
    // and keywords are not case-sensitive. In LIKE, _ takes one character even when it is é, and
    // the ã of João is no a. The null NOME of 6 fails <> and NOT LIKE too. An empty expression
    // keeps every row.
    for (const FilterCase& c : cases) EXPECT_EQ(Filtered(c.expression), c.codes) << c.expression;
}

TEST_F(TnClientDataSetFilter, RejectsTextsThatDoNotParseNamingThem) {
    // Each text is wrong in one way. They are a missing operand or closing quote, unbalanced
    // parentheses, an empty IN list or a field inside one, leftover tokens, an unknown operator, a
    // misplaced NOT, BETWEEN without AND, LIKE on a number, a malformed number, text that does not
    // convert to the field's type, an unknown field, and a keyword used as a field.
    const std::vector<const char*> invalid = {
        "CODIGOEMPRESA =",
        "CODIGOEMPRESA = 'abc",
        "(CODIGOEMPRESA = 1",
        "CODIGOEMPRESA = 1)",
        "CODIGOEMPRESA IN ()",
        "CODIGOEMPRESA IN (1, VALOR)",
        "CODIGOEMPRESA = 1 2",
        "CODIGOEMPRESA # 1",
        "CODIGOEMPRESA NOT = 1",
        "CODIGOEMPRESA BETWEEN 1 OR 2",
        "NOME LIKE 5",
        "CODIGOEMPRESA = 1.2.3",
        "DATA = 'ontem'",
        "CODIGOEMPRESA = 'três'",
        "CIDADE = 'X'",
        "AND = 1",
    };
    for (const char* expression : invalid) {
        try {
            table_.SetFilter(expression);
            ADD_FAILURE() << "accepted: " << expression;
        } catch (const EDatabaseError& error) {
            // The message must contain the whole expression as given.
            EXPECT_NE(error.Message().find(expression), std::string::npos) << error.Message();
        }
    }
}

TEST_F(TnClientDataSetFilter, NestingIsBoundedAndLongChainsAreNot) {
    const auto repeated = [](const std::string& piece, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) text += piece;
        return text;
    };
    // 255 parentheses and 254 NOTs are accepted. 200 NOT ( pairs, each kind under those counts,
    // are refused, so parentheses and NOT count together toward the limit.
    EXPECT_EQ(Filtered(repeated("(", 255) + "CODIGOEMPRESA = 2" + repeated(")", 255)), std::vector<int>{2});
    EXPECT_EQ(Filtered(repeated("NOT ", 254) + "CODIGOEMPRESA = 2"), std::vector<int>{2});
    // Even 6000 parentheses or 25000 NOTs must end in the nesting error.
    for (const std::string& deep : {repeated("(", 6000) + "CODIGOEMPRESA = 2" + repeated(")", 6000),
                                    repeated("NOT ", 25000) + "CODIGOEMPRESA = 2",
                                    repeated("NOT (", 200) + "CODIGOEMPRESA = 2" + repeated(")", 200)}) {
        try {
            table_.SetFilter(deep);
            ADD_FAILURE() << "accepted " << deep.size() << " characters";
        } catch (const EDatabaseError& error) {
            EXPECT_NE(error.Message().find("': mais de 256 níveis de parênteses ou NOT aninhados."), std::string::npos);
        }
    }
    // Chains of AND and OR are as long as the text makes them.
    EXPECT_EQ(Filtered("CODIGOEMPRESA > 1" + repeated(" AND VALOR > 0", 200000)), (std::vector<int>{2, 4, 5, 6}));
    // These chains run far past the nesting limit and are still accepted, so AND and OR terms do
    // not count as levels.
    EXPECT_EQ(Filtered("CODIGOEMPRESA = 3" + repeated(" OR CODIGOEMPRESA = 4", 200000)), (std::vector<int>{3, 4}));
}

// Once filtering is on, RecordCount and RecNo count visible rows only, and the cursor moves to the
// first one. A new expression set while filtered applies at once: VALOR > 6 leaves 4 and 6, with
// the cursor on 4.
TEST_F(TnClientDataSetFilter, CountAndCursorFollowTheFilter) {
    table_.Last();
    table_.SetFilter("VALOR > 1");
    EXPECT_EQ(table_.RecordCount(), 6);  // not filtered yet
    table_.SetFiltered(true);
    EXPECT_EQ(table_.RecordCount(), 4);
    EXPECT_EQ(table_.RecNo(), 1);
    EXPECT_TRUE(table_.Bof());
    table_.SetFilter("VALOR > 6");
    EXPECT_EQ(table_.RecordCount(), 2);
    EXPECT_EQ(table_.FieldByName("CODIGOEMPRESA")->AsInteger(), 4);
    table_.SetFiltered(false);
    EXPECT_EQ(table_.RecordCount(), 6);
}

// Added and posted rows are checked against the filter. The new row 7 with VALOR 0 stays hidden.
// Row 2, the first visible row, leaves the view when its VALOR becomes 0, and the cursor moves on
// to 4. Without the filter all 7 rows show again.
TEST_F(TnClientDataSetFilter, RowsThatStopPassingLeaveTheView) {
    Filtered("VALOR > 1");
    table_.AppendRecord({7, "Zé", 0.0});
    EXPECT_EQ(table_.RecordCount(), 4);
    table_.First();
    table_.Edit();
    table_.FieldByName("VALOR")->SetAsFloat(0);
    table_.Post();
    EXPECT_EQ(table_.RecordCount(), 3);
    EXPECT_EQ(table_.FieldByName("CODIGOEMPRESA")->AsInteger(), 4);
    table_.SetFiltered(false);
    EXPECT_EQ(table_.RecordCount(), 7);
}

// A filter set before the table exists is kept and applied when CreateDataSet opens it. A filter
// naming an unknown field is only refused then, and the table stays closed.
TEST(TnClientDataSetFilterOnOpen, FilterSetBeforeCreationAppliesOnOpen) {
    TnClientDataSet table;
    table.FieldDefs().Add("CODIGO", TFieldType::ftInteger);
    table.SetFilter("CODIGO IN (2, 3)");
    table.SetFiltered(true);
    table.CreateDataSet();
    for (int code : {1, 2, 3, 4}) table.AppendRecord({code});
    EXPECT_EQ(table.RecordCount(), 2);

    TnClientDataSet other;
    other.FieldDefs().Add("NOME", TFieldType::ftString);
    other.SetFilter("CODIGO = 1");
    EXPECT_THROW(other.CreateDataSet(), EDatabaseError);
    EXPECT_FALSE(other.Active());
}
