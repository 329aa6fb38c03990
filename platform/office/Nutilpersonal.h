#pragma once

// The suite's personal settings: the display names of the accounting modules.

#include <cstdint>
#include <string>

#include "platform/util/Api.h"

namespace Nutilpersonal {

// Display names of the accounting modules, the name of module n at position n - 1
// (position 0 holds module 1, "Contabilidade"). A position that holds no module, or lies
// outside the table, gives an empty name.
struct VLUM_API TnNomesModulo {
    std::string operator[](int64_t posicao) const;
    int Count() const;
};

inline constexpr TnNomesModulo STR_nPerModulo{};

}  // namespace Nutilpersonal
