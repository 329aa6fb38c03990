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

TEST(SysUtilsText, Utf8LengthAndLeftCountCharacters) {
    EXPECT_EQ(Utf8Length("ação"), 4u);
    EXPECT_EQ(Utf8Length(""), 0u);
    EXPECT_EQ(Utf8Left("ação", 2), "aç");
    EXPECT_EQ(Utf8Left("ação", 0), "");
    EXPECT_EQ(Utf8Left("ação", 10), "ação");
}
