#pragma once

// The older edition's listing of entry counts: headings once, one line per result row
// (section 8) with the row's entries of every origin, group headers (sections 9 and 10),
// group and company totals and the grand total (section 12).

#include "platform/report/Kpxbasedll.h"
#include "statistics/shared/ListaEmpresas.h"

// lancamentos is the module's result set in the order of the grouping quebra ("1" to "4");
// with any other grouping only the headings and the grand total print.
void ImprimirListagemLancamentosSimples(TkpxBaseDll& relatorio, TnClientDataSet& lancamentos,
                                        TnListaEmpresas& empresas, const std::string& quebra);
