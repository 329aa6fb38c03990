#pragma once

// Texts of the accounting module that the reports show.

namespace Wvconsts {

inline constexpr const char* nCtbSRelatorioFiltrosAtivos =
    "Há filtros de lançamentos contábeis ativos: os valores do relatório podem não considerar todos os lançamentos.";

}  // namespace Wvconsts
