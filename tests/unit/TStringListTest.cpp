/*
 * Checks how TStringList::SetText splits text into lines, through Linhas, which loads a fresh list
 * and copies its lines out. It also checks that SetText replaces earlier content and that Strings
 * refuses indexes outside the list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/util/Classes.h"
#include "platform/util/TStringList.h"

namespace {

std::vector<std::string> Linhas(const std::string& texto) {
    TStringList lista;
    lista.SetText(texto);
    std::vector<std::string> linhas;
    for (int i = 0; i < lista.Count(); ++i) linhas.push_back(lista.Strings(i));
    return linhas;
}

}  // namespace

TEST(TStringListTest, SplitsAtEveryKindOfLineBreak) {
    // \r\n, \n and \r each end one line, and a final break adds no empty line. So \n alone is one
    // empty line, and \r followed by \r\n is two breaks.
    const std::vector<std::pair<std::string, std::vector<std::string>>> casos = {
        {"", {}},
        {"um", {"um"}},
        {"um\r\ndois\ntrês\rquatro", {"um", "dois", "três", "quatro"}},
        {"um\n", {"um"}},
        {"um\r\n", {"um"}},
        {"\n", {""}},
        {"um\n\ndois\r\r\n", {"um", "", "dois", ""}},
        {"\r\n\r\n", {"", ""}},
    };
    for (const auto& [texto, linhas] : casos) EXPECT_EQ(Linhas(texto), linhas) << texto;
}

TEST(TStringListTest, SettingTextReplacesTheLinesAndIndexesAreChecked) {
    TStringList lista;
    lista.SetText("a\nb");
    lista.SetText("c");
    ASSERT_EQ(lista.Count(), 1);
    EXPECT_EQ(lista.Strings(0), "c");
    // Index Count and index -1 both throw Exception.
    EXPECT_THROW(lista.Strings(1), Exception);
    EXPECT_THROW(lista.Strings(-1), Exception);
}
