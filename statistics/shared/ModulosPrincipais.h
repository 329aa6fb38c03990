#pragma once

// The main accounting modules in the order the entry-count reports give them columns and
// breakdowns: CTB, CTR, FIS, FPA, INV, PAT, PRO, with their main-module numbers.

#include <array>

struct TnModuloPrincipal {
    int numero;
    const char* sigla;
};

inline constexpr std::array<TnModuloPrincipal, 7> kModulosPrincipais{{
    {1, "CTB"}, {6, "CTR"}, {4, "FIS"}, {2, "FPA"}, {3, "INV"}, {12, "PAT"}, {13, "PRO"},
}};

// Position of a main-module number in kModulosPrincipais; -1 when it is none of them.
inline int IndiceModuloPrincipal(int numero) {
    for (size_t i = 0; i < kModulosPrincipais.size(); ++i)
        if (kModulosPrincipais[i].numero == numero) return static_cast<int>(i);
    return -1;
}
