#pragma once

// Functions of the accounting module.

#include "platform/util/Api.h"
#include "platform/util/SysUtils.h"

namespace Nctbsfuncoes_u {

// The global value that tells that the accounting module filters its entries (a user hid
// some entries from the books): "1" when a filter is active.
inline constexpr const char* kGlobalFiltroLcto = "gFiltroLctoCtbAtivo";

// Whether a filter of entries is active in the accounting module (the host's global value
// kGlobalFiltroLcto is "1"); the date up to which a report reads is accepted as callers pass it.
VLUM_API bool FiltroLctoCtbAtivo(TDateTime dataFinal);

}  // namespace Nctbsfuncoes_u
