#include <gtest/gtest.h>

#include "platform/util/SysUtils.h"

TEST(SysUtilsText, TrimRemovesBlanksAndControlCharactersAtBothEnds) {
    EXPECT_EQ(Trim("\t a b \r\n"), "a b");
    EXPECT_EQ(Trim(" \t "), "");
    EXPECT_EQ(Trim("ação"), "ação");
}

TEST(SysUtilsText, UpperCaseChangesAsciiLettersOnly) { EXPECT_EQ(UpperCase("título 1"), "TíTULO 1"); }

TEST(SysUtilsText, AnsiCaseCoversLatin1Letters) {
    EXPECT_EQ(AnsiUpperCase("ação é última, ñ þ"), "AÇÃO É ÚLTIMA, Ñ Þ");
    EXPECT_EQ(AnsiLowerCase("AÇÃO É ÚLTIMA, Ñ Þ"), "ação é última, ñ þ");
    // Signs, ÿ, ß and letters outside Latin-1 stay as they are.
    EXPECT_EQ(AnsiUpperCase("×÷ÿß€"), "×÷ÿß€");
    EXPECT_EQ(AnsiLowerCase("×÷ÿß€"), "×÷ÿß€");
}

TEST(SysUtilsText, SameTextIgnoresCaseButNotAccents) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    const Case cases[] = {
        {"Título", "título", true}, {"Título", "TÍTULO", true}, {"Titulo", "Título", false},
        {"abc", "ABC", true},       {"abc", "abcd", false},    {"", "", true},
    };
    for (const Case& c : cases) EXPECT_EQ(SameText(c.a, c.b), c.same) << c.a << " / " << c.b;
}

TEST(SysUtilsText, CompareTextOrdersIgnoringCase) {
    EXPECT_EQ(CompareText("ÁRVORE", "árvore"), 0);
    EXPECT_LT(CompareText("abc", "ABD"), 0);
    EXPECT_GT(CompareText("abc", "AB"), 0);
    EXPECT_LT(CompareText("a", "_"), 0);  // compared as upper case, like the run time does
}

// A quoted value is cut at 80 characters, however many bytes each takes.
TEST(SysUtilsText, QuotedValueCutsAtEightyCharactersNotBytes) {
    std::string cedilhas;
    for (int i = 0; i < 81; ++i) cedilhas += "ç";
    EXPECT_EQ(QuotedValue(cedilhas), "'" + cedilhas.substr(0, 160) + "…'");
    EXPECT_EQ(QuotedValue(cedilhas.substr(0, 160)), "'" + cedilhas.substr(0, 160) + "'");
    EXPECT_EQ(QuotedValue(std::string(81, 'a')), "'" + std::string(80, 'a') + "…'");
    EXPECT_EQ(QuotedValue(""), "''");
}

// Every character that must not reach a reader shows as one "?", a NUL too, so that nothing
// after it is lost; the cut counts each as the one character it is.
TEST(SysUtilsText, QuotedValueShowsControlCharactersAsQuestionMarks) {
    const struct {
        std::string value;
        std::string quoted;
    } cases[] = {
        {std::string("2025-03-15\0x", 12), "'2025-03-15?x'"},
        {"2025-03-15\x1B]0;x\x07\x1B[2J", "'2025-03-15?]0;x??[2J'"},
        {"a\tb\nc\x7F\u0085d", "'a?b?c??d'"},
        {"\u202EMarcia\u2066\u2028\uFFFE", "'?Marcia???'"},
        {"Jos\xE9", "'Jos?'"},
        {std::string(79, 'a') + "\x1B\x1B", "'" + std::string(79, 'a') + "?…'"},
    };
    for (const auto& c : cases) EXPECT_EQ(QuotedValue(c.value), c.quoted);
}

TEST(SysUtilsText, Utf8LengthAndLeftCountCharacters) {
    EXPECT_EQ(Utf8Length("ação"), 4u);
    EXPECT_EQ(Utf8Length(""), 0u);
    EXPECT_EQ(Utf8Left("ação", 2), "aç");
    EXPECT_EQ(Utf8Left("ação", 0), "");
    EXPECT_EQ(Utf8Left("ação", 10), "ação");
}
