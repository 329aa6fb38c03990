// Text as a reader sees it in lines of fixed width: what a character is, the columns it takes,
// what it shows, where a cut by characters falls and how a memo wraps.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/TextCells.h"
#include "platform/report/KpxQuebraLinhas.h"
#include "platform/util/SysUtils.h"
#include "platform/util/TextColumns.h"

namespace {

std::string times(int count, const std::string& text) {
    std::string result;
    for (int i = 0; i < count; ++i) result += text;
    return result;
}

struct CasoLargura {
    const char* nome;
    std::string texto;
    std::string mostrado;  // ShownText
    size_t colunas;        // TextColumns
};

const std::string kFamilia = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
const std::string kAcentos = times(30, "\u0301");

}  // namespace

TEST(TextColumns, ACharacterIsWhatAReaderTakesForOne) {
    const std::vector<CasoLargura> casos = {
        {"ASCII", "abc", "abc", 3},
        {"a family emoji", kFamilia, kFamilia, 2},
        {"a thumb with a skin tone", "\U0001F44D\U0001F3FD", "\U0001F44D\U0001F3FD", 2},
        {"a heart with the emoji selector", "\u2764\uFE0F", "\u2764\uFE0F", 2},
        {"a heart alone", "\u2764", "\u2764", 1},
        {"a flag: two regional indicators", "\U0001F1E7\U0001F1F7", "\U0001F1E7\U0001F1F7", 2},
        {"CJK", "山田", "山田", 4},
        {"decomposed letters, composed", "Jose\u0301 c\u0327", "José ç", 6},
        {"decomposed Hangul, composed", "\u1100\u1161\u11A8", "\uAC01", 2},
        {"a leading mark on a blank of its own", "\u0301a", " \u0301a", 2},
        {"a zero-width space with the letter before it", "a\u200Bb", "a\u200Bb", 2},
        {"bidi marks and non-characters as ?", "a\u200Eb\u200F\u061C\uFDD0\U0001FFFE\uFFFF", "a?b?????", 8},
        {"a TAB as a blank, controls as ?", "a\tb\x1B", "a b?", 4},
        {"a byte that is not UTF-8 as ?", "a\xFF", "a?", 2},
        {"thirty marks stay with their letter", "a" + kAcentos, "á" + times(29, "\u0301"), 1},
        {"each mark past thirty as ?", "a" + kAcentos + "\u0301\u0323", "á" + times(29, "\u0301") + "??", 3},
        {"thirty marks at most without a letter", "\u0301" + kAcentos + "\u0301", " " + kAcentos + "??", 3},
        {"marks out of order past thirty", "A" + kAcentos + times(3, "\u0323"), "Á" + times(29, "\u0301") + "???", 4},
        {"a mark that decomposes in two counts as two", "a" + times(30, "\u0344"),
         "ä\u0301" + times(14, "\u0308\u0301") + times(15, "?"), 16},
        {"a composed letter counts its mark", "ä" + kAcentos, "ä" + times(29, "\u0301") + "?", 2},
        {"thirty in all after a grapheme joiner", "\u034F" + kAcentos, " \u034F" + times(29, "\u0301") + "?", 2},
        {"thirty in all after a zero-width joiner", "\u200D" + kAcentos, " \u200D" + times(29, "\u0301") + "?", 2},
    };
    for (const CasoLargura& caso : casos) {
        EXPECT_EQ(ShownText(caso.texto), caso.mostrado) << caso.nome;
        EXPECT_EQ(TextColumns(caso.texto), caso.colunas) << caso.nome;
    }
}

TEST(TextColumns, ACutByCharactersKeepsEachLetterWithItsMarks) {
    struct Caso {
        std::string texto;
        size_t quantos;
        std::string cortado;
    };
    const std::vector<Caso> casos = {
        {times(59, "A") + "e\u0301x", 60, times(59, "A") + "e\u0301"},
        {times(100, "e\u0301"), 40, times(40, "e\u0301")},
        {"ab" + kFamilia + "c", 3, "ab" + kFamilia},
        {"a" + kAcentos + "\u0301\u0301b", 2, "a" + kAcentos + "\u0301"},  // a mark past thirty is one
        {"abc", 5, "abc"},
    };
    for (const Caso& caso : casos) EXPECT_EQ(LeadingCharacters(caso.texto, caso.quantos), caso.cortado) << caso.texto;
    EXPECT_EQ(QuotedValue(times(79, "2") + "e\u0301zzz"), "'" + times(79, "2") + "e\u0301…'");
}

// A line of a wrapped memo takes, as the page shows it, at most the memo's width, and no less
// than it can.
TEST(TextColumns, AMemoWrapsAsThePageShowsIt) {
    struct Caso {
        std::string texto;
        int largura;
        std::vector<std::string> linhas;
    };
    const std::string hangul = times(50, "\u1100\u1161");  // 50 syllables of two jamo: 100 columns
    const std::vector<Caso> casos = {
        // A blank with a mark is a character, not a blank to break at.
        {"abc \u0301" + times(79, "x") + "Z", 80, {"abc \u0301" + times(76, "x"), "xxxZ"}},
        {hangul, 80, {times(40, "\u1100\u1161"), times(10, "\u1100\u1161")}},
        {"ab" + kFamilia + kFamilia, 4, {"ab" + kFamilia, kFamilia}},
    };
    for (const Caso& caso : casos) {
        const std::vector<std::string> linhas = QuebrarLinhas(caso.texto, caso.largura);
        EXPECT_EQ(linhas, caso.linhas) << caso.texto;
        for (const std::string& linha : linhas) EXPECT_LE(ShownCells(linha).size(), static_cast<size_t>(caso.largura));
    }
}

// Texts that a measure scanning back or composing marks out of order would take minutes over
// take a moment: the time grows with the length alone.
TEST(TextColumns, LongTextsTakeTimeInProportionToTheirLength) {
    const std::vector<std::string> linhas = QuebrarLinhas("a " + std::string(1'000'000, 'x'), 80);
    ASSERT_EQ(linhas.size(), 12'501u);
    EXPECT_EQ(linhas[1], std::string(80, 'x'));
    const std::string marcas = "A" + times(15'000, "\u0301") + times(15'000, "\u0323");
    EXPECT_EQ(ShownText(marcas), "Á" + times(29, "\u0301") + std::string(29'970, '?'));
    EXPECT_EQ(QuebrarLinhas(marcas, 80).size(), 276u);  // 110 code points, then 109 a line
}
