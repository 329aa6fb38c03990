/*
 * Maps a sub-division code to its main module through a table of code bands, and builds a caption
 * from the module's display name and the sub-division's own name. Both public functions find the
 * band with faixaDe; the caption also looks the exact code up in a table sorted by code.
 */
#include "platform/office/Vlumsfuncoes_u.h"

#include <algorithm>
#include <array>

#include "platform/office/Nutilpersonal.h"

namespace Vlumsfuncoes_u {

namespace {

struct FaixaModulo {
    int primeiro;
    int ultimo;
    int modulo;
};

// The bands do not overlap, so the first band that holds a code is its band. For example, 45 lies
// in 40-59 and gives module 4.
constexpr std::array<FaixaModulo, 7> kFaixas{{
    {1, 19, 1}, {20, 39, 6}, {40, 59, 4}, {60, 79, 2}, {80, 99, 3}, {100, 119, 12}, {120, 139, 13},
}};

struct SubDivisao {
    int codigo;
    const char* nome;
};

// In code order, for the binary search.
constexpr std::array<SubDivisao, 22> kSubDivisoes{{
    {2, "Lançamentos"},        {3, "Lotes Importados"},       {4, "Conciliação Bancária"},
    {5, "Encerramento"},       {21, "Contas a Pagar"},        {22, "Contas a Receber"},
    {23, "Tesouraria"},        {41, "Entradas"},              {42, "Saídas"},
    {43, "Serviços"},          {44, "Apuração de Impostos"},  {61, "Cálculo Mensal"},
    {62, "Férias"},            {63, "Rescisões"},             {64, "13º Salário"},
    {81, "Estoque"},           {82, "Custo das Mercadorias"}, {101, "Depreciação"},
    {102, "Baixas"},           {121, "Receitas"},             {122, "Despesas"},
    {123, "Livro Caixa Digital"},
}};

// A linear scan over the bands. Null means the code lies in no band, and each caller treats that
// as having no module.
const FaixaModulo* faixaDe(int codigo) {
    const auto faixa = std::find_if(kFaixas.begin(), kFaixas.end(),
                                    [codigo](const FaixaModulo& f) { return codigo >= f.primeiro && codigo <= f.ultimo; });
    return faixa == kFaixas.end() ? nullptr : &*faixa;
}

}  // namespace

int PegarCodigoModulo(int codigo) {
    const FaixaModulo* faixa = faixaDe(codigo);
    return faixa ? faixa->modulo : codigo;
}

std::string PegarCaptionModuloSubDivisao(int codigo) {
    const FaixaModulo* faixa = faixaDe(codigo);
    if (!faixa) return "";
    // Module numbers start at 1, so module 4 reads entry 3 of the name table.
    std::string caption = Nutilpersonal::STR_nPerModulo[faixa->modulo - 1];
    // lower_bound needs kSubDivisoes sorted by codigo, and only an exact match adds a name. For
    // example, 41 adds " - Entradas", while 40, the band's own code, adds nothing.
    const auto sub = std::lower_bound(kSubDivisoes.begin(), kSubDivisoes.end(), codigo,
                                      [](const SubDivisao& s, int c) { return s.codigo < c; });
    if (sub != kSubDivisoes.end() && sub->codigo == codigo) caption += std::string(" - ") + sub->nome;
    return caption;
}

}  // namespace Vlumsfuncoes_u
