#pragma once

#include <functional>

#include "platform/report/Kpxbasedll.h"

// Walks the main data set of the stock reports, one row per movement with the rows of a
// material consecutive (CODIGOMATLESCRIT, ENTRADASAIDA, QTDEMATLCONV), adding each material's
// movements (ENTRADASAIDA x QTDEMATLCONV) into its balance, with progress.
// - lerLinha runs for every row, told whether it starts a material, before the row is added;
// - finalizarMaterial runs when the material changes and after the last row, with the
//   previous material's code (0 before the first material) and its balance, taken at the four
//   decimals of the stored quantities, free of what binary sums leave behind (1,1 + 2,2 - 3,3
//   is 0; 9,996 stays 9,996); the next material starts again from 0.
void PercorrerSaldoMateriais(TkpxBaseDll& relatorio, const std::function<void(bool novoMaterial)>& lerLinha,
                             const std::function<void(int materialAnterior, double saldo)>& finalizarMaterial);
