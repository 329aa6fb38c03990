// Names looked up ignoring case without converting them: the same classes of letters as
// AnsiUpperCase, accents included.

#include <gtest/gtest.h>

#include "platform/util/SysUtils.h"
#include "platform/util/TextKey.h"

// Equal names must hash alike. A name also hashes like its AnsiUpperCase form, so accented letters
// fold as that function folds them.
TEST(TextKey, NamesEqualIgnoringCaseHashAlike) {
    const TextKeyHash hash;
    const TextKeyEqual equal;
    for (auto [a, b] : {std::pair{"Cabecalho1", "CABECALHO1"}, {"descrição", "DESCRIÇÃO"}, {"Step_1.Código", "step_1.cÓdigo"}}) {
        EXPECT_TRUE(equal(a, b)) << a;
        EXPECT_EQ(hash(a), hash(b)) << a;
        EXPECT_EQ(hash(a), hash(AnsiUpperCase(a))) << a;
    }
    // Different lengths, the caseless × and ÷, and a letter with and without its accent all stay
    // distinct.
    for (auto [a, b] : {std::pair{"R1", "R10"}, {"a×", "a÷"}, {"Preço", "Preco"}}) EXPECT_FALSE(equal(a, b)) << a;
}

TEST(TextKey, MapFindsAnySpellingOfAName) {
    TextKeyMap<int> map;
    map.emplace("pDataIni", 1);
    map.emplace("Situação", 2);
    EXPECT_EQ(map.at("PDATAINI"), 1);
    EXPECT_EQ(map.at("situaÇÃo"), 2);
    EXPECT_EQ(map.count("pDataFim"), 0u);
}
