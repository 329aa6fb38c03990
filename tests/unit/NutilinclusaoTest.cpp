/*
 * Checks the Nutilinclusao helpers against inclusion texts, which are lists of codes and ranges.
 * TnInclusao::Ler parses a text into single codes and ranges, or throws Exception when the text is
 * not an inclusion. Contem asks whether one code is inside. FilterInterval turns the text into an
 * SQL condition over one or more fields. CheckInInclusion tests a Variant value against the text.
 * A blank text means no restriction in every helper: it parses as empty, contains any code and
 * yields an empty condition.
 */
#include <gtest/gtest.h>

#include "platform/util/Classes.h"
#include "platform/util/Nutilinclusao.h"

using namespace Nutilinclusao;

TEST(Nutilinclusao, ReadsCodesAndRanges) {
    // Commas and semicolons both separate elements, and blanks around numbers and dashes are
    // dropped. Single codes keep their order in codigos and ranges go to faixas, so "12-12" is
    // stored as a range of one code, not as the code 12.
    TnInclusao inclusao = TnInclusao::Ler(" 1 , 3 ; 5 - 9;0;12-12 ");
    EXPECT_EQ(inclusao.codigos, (std::vector<int64_t>{1, 3, 0}));
    EXPECT_EQ(inclusao.faixas, (std::vector<std::pair<int64_t, int64_t>>{{5, 9}, {12, 12}}));
    // Blanks alone parse as an empty inclusion rather than failing.
    EXPECT_TRUE(TnInclusao::Ler("  ").Vazia());
}

TEST(Nutilinclusao, RejectsWhatIsNotAnInclusion) {
    // Each text breaks a different rule: an open or reversed range, a sign, an empty element, a
    // trailing separator, a decimal, a blank inside a number, a value too large for int64_t, and
    // SQL text after a code.
    for (const char* text : {"abc", "5-", "-3", "9-5", "1;;3", "1;", ";", "1.5", "+1", "1-2-3", "1 2",
                             "99999999999999999999", "1; DROP TABLE EMPRESA"}) {
        EXPECT_THROW(TnInclusao::Ler(text), Exception) << text;
    }
    // The message quotes the rejected text as it was given.
    try {
        TnInclusao::Ler("abc");
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Inclusão inválida: 'abc'");
    }
}

TEST(Nutilinclusao, ContemChecksCodesAndRanges) {
    TnInclusao inclusao = TnInclusao::Ler("1;3;5-9");
    for (int64_t code : {1, 3, 5, 7, 9}) EXPECT_TRUE(inclusao.Contem(code)) << code;
    for (int64_t code : {0, 2, 4, 10}) EXPECT_FALSE(inclusao.Contem(code)) << code;
    // An empty inclusion restricts nothing, so any code is inside it.
    EXPECT_TRUE(TnInclusao::Ler("").Contem(42));
}

TEST(Nutilinclusao, FilterIntervalBuildsTheCondition) {
    struct Case {
        std::vector<std::string> fields;
        const char* inclusion;
        bool withAnd;
        const char* condition;
    };
    // Codes are gathered into one IN list and each range becomes a BETWEEN, all joined by OR
    // inside parentheses. With several fields, each field gets its own group and the groups are
    // joined by OR. The withAnd flag only adds the " and " prefix, and an empty inclusion yields
    // "" even when that flag is set.
    const Case cases[] = {
        {{"CODIGOEMPRESA"}, "1;3;5-9", false, "(CODIGOEMPRESA IN (1, 3) OR CODIGOEMPRESA BETWEEN 5 AND 9)"},
        {{"T.CODIGOEMPRESA"}, "7", true, " and (T.CODIGOEMPRESA IN (7))"},
        {{"F"}, "5-9,20-30", false, "(F BETWEEN 5 AND 9 OR F BETWEEN 20 AND 30)"},
        {{"A", "B"}, "1;2-3", false, "((A IN (1) OR A BETWEEN 2 AND 3) OR (B IN (1) OR B BETWEEN 2 AND 3))"},
        {{"F"}, "  ", true, ""},
        {{"F"}, "", false, ""},
    };
    for (const Case& c : cases) {
        // The three mode values give the same condition for every case here.
        for (int mode : {0, 1, 2})
            EXPECT_EQ(FilterInterval(c.fields, c.inclusion, {1}, c.withAnd, mode), c.condition) << c.inclusion;
    }
    // With one entry per field instead of one for all, each field's group gets an extra pair of
    // parentheses, as in "((A IN (4)) OR (B IN (4)))".
    EXPECT_EQ(FilterInterval({"A", "B"}, "4", {1, 1}, false, 0), "((A IN (4)) OR (B IN (4)))");
}

TEST(Nutilinclusao, FilterIntervalRejectsBadArguments) {
    // The third argument accepts the value 1 but not 2, and it may not be empty.
    EXPECT_THROW(FilterInterval({"F"}, "1", {2}, false, 0), Exception);
    EXPECT_THROW(FilterInterval({"F"}, "1", {}, false, 0), Exception);
    // Three fields with two entries is refused, as are an empty field list and a text that is not
    // an inclusion.
    EXPECT_THROW(FilterInterval({"A", "B", "C"}, "1", {1, 1}, false, 0), Exception);
    EXPECT_THROW(FilterInterval({}, "1", {1}, false, 0), Exception);
    EXPECT_THROW(FilterInterval({"F"}, "1 or 1=1", {1}, true, 0), Exception);
}

TEST(Nutilinclusao, CheckInInclusion) {
    struct Case {
        Variant value;
        const char* inclusion;
        bool inside;
    };
    // The value may be an int, an int64_t, a numeric string or a double. A blank inclusion accepts
    // even the non-numeric "x".
    const Case cases[] = {
        {Variant(3), "1;3;5-9", true},   {Variant(4), "1;3;5-9", false}, {Variant(int64_t{9}), "1;3;5-9", true},
        {Variant("5"), "1;3;5-9", true}, {Variant(10.0), "5-9", false},  {Variant("x"), " ", true},
    };
    for (const Case& c : cases) EXPECT_EQ(CheckInInclusion(c.value, c.inclusion, {1}, 0), c.inside) << c.inclusion;
    // A bad inclusion text throws here too, instead of answering false.
    EXPECT_THROW(CheckInInclusion(Variant(1), "1;a", {1}, 0), Exception);
    EXPECT_THROW(CheckInInclusion(Variant(1), "1", {3}, 0), Exception);
}
