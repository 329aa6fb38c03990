#pragma once

// Accounting modules and their sub-divisions. A sub-division code lies in its main module's
// band: 1-19 CTB (1), 20-39 CTR (6), 40-59 FIS (4), 60-79 FPA (2), 80-99 INV (3),
// 100-119 PAT (12), 120-139 PRO (13); the first code of a band stands for the module itself.

#include <string>

#include "platform/util/Api.h"

namespace Vlumsfuncoes_u {

// The main-module number of a sub-division code; a code outside every band (0, negative,
// 140 and more) is its own main module.
VLUM_API int PegarCodigoModulo(int codigo);

// The caption of a sub-division: the main module's display name, followed by " - " and the
// sub-division's name for the named sub-divisions of a band. Empty outside every band.
VLUM_API std::string PegarCaptionModuloSubDivisao(int codigo);

}  // namespace Vlumsfuncoes_u
