/*
 * Checks Nutilrtf::RTFToTXT, which turns RTF into plain UTF-8 text. A table of named cases covers
 * text that is not RTF, Unicode escapes and their fallback skipping, raw and hex bytes, skipped
 * destinations, and damaged input. A second test shows that very deep nesting and long input are
 * handled.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/util/Nutilrtf.h"

using Nutilrtf::RTFToTXT;

namespace {

struct CasoRtf {
    const char* nome;
    std::string rtf;
    std::string texto;
};

const std::vector<CasoRtf> kCasos = {
    {"not RTF comes back unchanged", "Texto {simples}\\par", "Texto {simples}\\par"},
    {"empty text", "", ""},
    {"plain paragraphs", "{\\rtf1\\ansi Um\\par Dois\\line Tr\\u234?s\\tab fim}", "Um\nDois\nTrês\tfim"},
    {"source line breaks ignored", "{\\rtf1 Li\r\nnha\nX\\par\r\n}", "LinhaX\n"},
    {"raw UTF-8 kept as typed", "{\\rtf1 Reuni\xc3\xa3o Jos\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80}",
     "Reunião José € \xf0\x9f\x98\x80"},
    {"raw bytes that are not UTF-8 in code page 1252",
     "{\\rtf1 Jos\xe9 \xc3 \xe2\x82 \xc0\xaf \xed\xa0\x80 \xf4\x90\x80\x80 \x80}",
     "José Ã â‚ À¯ í\xc2\xa0€ ô\xef\xbf\xbd€€ €"},
    {"bytes code page 1252 leaves undefined", "{\\rtf1 \\'81\\'8d\\'8f\\'90\\'9d \x81\x9d}",
     "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd \xef\xbf\xbd\xef\xbf\xbd"},
    {"raw UTF-8 counts as one fallback character", "{\\rtf1 \\u233\xc3\xa3x}", "éx"},
    {"blanks before the RTF", " \r\n\t{\\rtf1 a\\par b}", "a\nb"},
    {"blanks before plain text", "  texto", "  texto"},
    {"hex in code page 1252 by default", "{\\rtf1 Jos\\'e9 \\'80 \\'93ok\\'94}", "José € “ok”"},
    {"hex with ansicpg", "{\\rtf1\\ansi\\ansicpg1252 a\\'e7\\'e3o}", "ação"},
    {"unicode skips fallback of uc1", "{\\rtf1 a\\u231?b}", "açb"},
    {"unicode skips uc2 fallback, \\'hh counting as one", "{\\rtf1\\uc2 \\u233\\'e9xY}", "éY"},
    {"uc0 skips nothing", "{\\rtf1\\uc0\\u233 x}", "éx"},
    {"negative unicode", "{\\rtf1\\u-3980?}", "\xef\x81\xb4"},
    {"surrogate pair joined", "{\\rtf1\\u-10179?\\u-8704?}", "\xf0\x9f\x98\x80"},
    {"lone surrogate", "{\\rtf1\\u-10179?x}", "\xef\xbf\xbdx"},
    {"uc is local to its group", "{\\rtf1{\\uc2\\u233 ab}\\u233 ab}", "ééb"},
    {"special symbols", "{\\rtf1 a\\~b\\-c\\_d\\\\\\{\\}}", "a\xc2\xa0" "bc-d\\{}"},
    {"skipped destinations",
     "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0;}{\\stylesheet{Normal;}}{\\info{\\title T}}"
     "{\\header Cab}{\\footer Rod}{\\*\\generator Gerador;}{\\pict 0102}Corpo}",
     "Corpo"},
    {"bin data skipped", "{\\rtf1 a\\bin3 {}\\b}", "ab"},
    {"bin beyond the end", "{\\rtf1 a\\bin999999999999", "a"},
    {"unknown control words ignored", "{\\rtf1\\f0\\fs20\\b negrito\\b0  e \\qc mais}", "negrito e mais"},
    {"unbalanced braces", "{\\rtf1 a}}}b{{c", "abc"},
    {"trailing backslash", "{\\rtf1 abc\\", "abc"},
    {"hex without two digits", "{\\rtf1 a\\'e\\'zzb\\'", "aezzb"},
    {"unicode without a number", "{\\rtf1 a\\u b\\u-x}", "ab-x"},
    {"huge numbers", "{\\rtf1 \\u99999999999999999999 a\\uc99999999999999999 \\u65 bcd}", "\xef\xbf\xbd" "A"},
};

}  // namespace

TEST(NutilrtfTest, ReadsTheTextOfEachCase) {
    // The case name is printed on failure, because the expected strings alone are hard to tell
    // apart.
    for (const CasoRtf& caso : kCasos) EXPECT_EQ(RTFToTXT(caso.rtf), caso.texto) << caso.nome;
}

// 100000 levels of braces must neither fail nor run out of stack. Groups still open at the end of
// the text simply end with it.
TEST(NutilrtfTest, DeepNestingAndLongInputAreReadWithoutRecursion) {
    const size_t profundidade = 100000;
    // Braces only group text here, so the letters on either side of the deep nesting come out
    // joined as "xy".
    const std::string aninhado = "{\\rtf1 " + std::string(profundidade, '{') + "x" + std::string(profundidade, '}') + "y}";
    EXPECT_EQ(RTFToTXT(aninhado), "xy");
    const std::string aberto = "{\\rtf1 " + std::string(profundidade, '{') + "fim";
    EXPECT_EQ(RTFToTXT(aberto), "fim");
    std::string longo = "{\\rtf1 ";
    for (int i = 0; i < 200000; ++i) longo += "\\'e9\\u233?\\par ";
    EXPECT_EQ(RTFToTXT(longo).size(), 200000u * 5);
}
