// Accounting modules: main module of a sub-division, sub-division captions and module names.

#include <gtest/gtest.h>

#include "platform/office/Nutilpersonal.h"
#include "platform/office/Vlumsfuncoes_u.h"

TEST(EntryCountModules, SubDivisionBandsFoldIntoTheirMainModule) {
    const std::vector<std::pair<int, int>> cases = {
        {1, 1},    {19, 1},   {20, 6},   {39, 6},     {40, 4},    {59, 4},    {60, 2},  {79, 2}, {80, 3},
        {99, 3},   {100, 12}, {119, 12}, {120, 13},   {139, 13},  {0, 0},     {-5, -5}, {140, 140}, {1000, 1000}};
    // Codes 1 to 19 fold into 1, and each band of twenty from 20 to 139 folds into one main
    // module: 20–39 to 6, 40–59 to 4, 60–79 to 2, 80–99 to 3, 100–119 to 12 and 120–139 to 13.
    // Zero, negative codes and codes from 140 on come back unchanged.
    for (const auto& [codigo, modulo] : cases) EXPECT_EQ(Vlumsfuncoes_u::PegarCodigoModulo(codigo), modulo) << codigo;
}

TEST(EntryCountModules, CaptionsNameTheModuleAndTheSubDivision) {
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "Contabilidade"},
        {2, "Contabilidade - Lançamentos"},
        {17, "Contabilidade"},
        {20, "Controle Financeiro"},
        {44, "Escrita Fiscal - Apuração de Impostos"},
        {64, "Folha de Pagamento - 13º Salário"},
        {81, "Inventário - Estoque"},
        {101, "Patrimônio - Depreciação"},
        {123, "Produtor Rural - Livro Caixa Digital"},
        {0, ""},
        {140, ""}};
    // Codes 1 and 17 show the module name alone, while 2 adds its sub-division; 0 and 140, outside
    // the bands, give an empty caption.
    for (const auto& [codigo, caption] : cases)
        EXPECT_EQ(Vlumsfuncoes_u::PegarCaptionModuloSubDivisao(codigo), caption) << codigo;
}

TEST(EntryCountModules, ModuleNamesStandOneBelowTheModuleNumber) {
    using Nutilpersonal::STR_nPerModulo;
    const std::vector<std::pair<int, std::string>> modulos = {
        {1, "Contabilidade"}, {2, "Folha de Pagamento"}, {3, "Inventário"}, {4, "Escrita Fiscal"},
        {6, "Controle Financeiro"}, {12, "Patrimônio"}, {13, "Produtor Rural"}};
    // Module n's name is at position n - 1, and positions without a module, whether negative or
    // beyond the end, give empty text.
    for (const auto& [modulo, nome] : modulos) EXPECT_EQ(STR_nPerModulo[modulo - 1], nome) << modulo;
    for (const int posicao : {-1, 4, 13, 200}) EXPECT_EQ(STR_nPerModulo[posicao], "") << posicao;
}
