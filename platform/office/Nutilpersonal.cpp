#include "platform/office/Nutilpersonal.h"

#include <array>
#include <string_view>

namespace Nutilpersonal {

namespace {

// Position = module number - 1; modules 5 and 7 to 11 are not accounting modules.
constexpr std::array<std::string_view, 13> kNomes{
    "Contabilidade",       // 1 CTB
    "Folha de Pagamento",  // 2 FPA
    "Inventário",          // 3 INV
    "Escrita Fiscal",      // 4 FIS
    "",
    "Controle Financeiro",  // 6 CTR
    "", "", "", "", "",
    "Patrimônio",      // 12 PAT
    "Produtor Rural",  // 13 PRO
};

}  // namespace

std::string TnNomesModulo::operator[](int64_t posicao) const {
    if (posicao < 0 || posicao >= Count()) return "";
    return std::string(kNomes[static_cast<size_t>(posicao)]);
}

int TnNomesModulo::Count() const { return static_cast<int>(kNomes.size()); }

}  // namespace Nutilpersonal
