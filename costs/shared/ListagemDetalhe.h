#pragma once

// The office-cost detail listings: one line (section 8) per row of the main data set, in its
// order. A line whose key column and every compared column repeat the previous line is printed
// with its identifying objects blank; any change shows the whole line again.

#include <functional>
#include <string>
#include <vector>

#include "platform/report/Kpxbasedll.h"

struct TnListagemDetalhe {
    std::string ColunaChave;
    std::vector<std::string> ColunasComparadas;  // dates compare as dates, codes as integers
    std::vector<std::string> Objetos;            // "Step_1." + column: blanked or given the row's value
    // Start from the first row's values instead of the fixed start values, and never blank a
    // row whose key is null.
    bool InicioDaPrimeiraLinha = false;
};

// Called for each line before it prints, told whether it was blanked.
using TnRotularLinha = std::function<void(bool repetida)>;

void ImprimirListagemDetalhe(TkpxBaseDll& relatorio, const TnListagemDetalhe& listagem,
                             const TnRotularLinha& rotular = nullptr);
