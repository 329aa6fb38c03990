#pragma once

// The cost lines the listings print, through the cost table's layout objects and sections
// (TnListagemTabelaCustos::Legenda and Imprimir), so that a listing printing into print
// parameters and bands of its own walks them the same way.

#include <functional>
#include <string>

#include "costtable/shared/ListagemTabelaCustos.h"

// "Departamento Escritório: 0001 - DESCRIPTION", a department's header line.
std::string CabecalhoDepartamento(int departamento, const std::string& descricao);

// One line per row of linhas, in its order: "detalhe21" the row's campoCodigo, "detalhe22" its
// campoDescricao, "detalhe23" its VALORCUSTO and, with a base, "percentual" its share of the
// base; then section 10, with progress per line. The lines' total.
double ImprimirLinhasCusto(TnListagemTabelaCustos& listagem, TnClientDataSet& linhas, const char* campoCodigo,
                           const char* campoDescricao, TnBasePercentual* base);

// The analytic walk by office department of custos (cost lines ordered by department, amount
// in campoValor): each department's header ("quebra", section 9), its lines as above with
// their share of the department's total in departamentos (indexed by department; 0 for a
// department it lacks), and the department's total line, imprimirTotal(total, ultimo), after
// every department but the last, and after the last only when departamentos has it. The sum
// of the department totals so printed.
double ImprimirDepartamentosAnaliticos(TnListagemTabelaCustos& listagem, TnClientDataSet& custos,
                                       TnClientDataSet& departamentos, const char* campoValor,
                                       const std::function<void(double total, bool ultimo)>& imprimirTotal);
