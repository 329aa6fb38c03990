#pragma once

// Counter blocks of the entry-count listing: one per level (user, module, company, whole
// report), each with the total, the typed, imported and automatic entries and the automatic
// entries per main module (in the order of kModulosPrincipais).

#include <array>

enum class TnNivel { Usuario, Modulo, Empresa, Geral };

inline constexpr std::array<TnNivel, 4> kNiveis{TnNivel::Usuario, TnNivel::Modulo, TnNivel::Empresa, TnNivel::Geral};

struct TnContadores {
    int total = 0;
    int digitados = 0;
    int importados = 0;
    int automaticos = 0;
    std::array<int, 7> automaticosPorModulo{};
};
