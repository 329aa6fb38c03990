#pragma once

// The grouped listing of entry counts: lines of users or modules with their typed, imported
// and automatic entries (section 8), group headers (sections 9 and 10), group totals and the
// general total (section 12), each total optionally followed by its breakdown of automatic
// entries by origin.

#include <string>

#include "platform/report/Kpxbasedll.h"
#include "statistics/shared/ListaEmpresas.h"

// lancamentos is the module's result set, already in the order of the grouping quebra:
// "1" company, module, user; "2" module, user; "3" company, user, module; "4" user, module;
// any other value prints the general total only.
void ImprimirListagemLancamentos(TkpxBaseDll& relatorio, TnClientDataSet& lancamentos, TnListaEmpresas& empresas,
                                 const std::string& quebra, bool detalharAutomaticos);
