#pragma once

// The user by main-module matrix of the entry-count reports: one row per user (section 14)
// with the entries of CTB, CTR, FIS, FPA, INV, PAT and PRO in C1 to C7 and the user's total
// in C8, under a company and establishment line (sections 15 and 9) when the grouping has a
// company level, a "*** Total Empresa" row per company and a "*** Total Geral" row.

#include "platform/report/Kpxbasedll.h"
#include "statistics/shared/ListaEmpresas.h"

// Folds the module's rows into main modules (replacing the rows of lancamentos) and prints
// the matrix; users come in code order.
void ImprimirMatrizLancamentos(TkpxBaseDll& relatorio, TnClientDataSet& lancamentos, TnListaEmpresas& empresas,
                               bool nivelEmpresa);

// Page headings of the matrix: the company line in progress (section 15), the column
// headings (sections 14 and 11). The cells of the row in progress are kept.
void ImprimirCabecalhoMatriz(TkpxBaseDll& relatorio);
