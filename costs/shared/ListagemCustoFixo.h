#pragma once

// The plain listings of a competence's fixed office costs: the title "<title> - mm/yyyy" from
// the competence pData, then one line (section 8) per row of the main data set.

#include <functional>
#include <string>

#include "platform/report/Kpxbasedll.h"

// pData that is no date raises the conversion error before anything prints.
void ImprimirListagemCustoFixo(TkpxBaseDll& relatorio, const std::string& titulo,
                               const std::function<void()>& antesDaLinha = nullptr);
