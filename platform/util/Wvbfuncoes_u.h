#pragma once

// Office utilities: period counts and variant reading.

#include "platform/util/Api.h"
#include "platform/util/SysUtils.h"
#include "platform/util/Variant.h"

namespace Wvbfuncoes_u {

// Number of periods of a kind from start to end. Kind 3: calendar months from the start
// date's month to the end date's month, both included (15/01/2024 to 02/03/2024 gives 3);
// 0 or less when the end month lies before the start month. Any other kind raises Exception
// "Tipo de período não suportado: <kind>".
VLUM_API int GerarQtdePeriodo(TDateTime start, TDateTime end, int kind);
// Calendar months from the first date's month to the last date's month, both included:
// January to March gives 3, the same month gives 1; 0 or less when last lies in an earlier month.
VLUM_API int MonthsBetween(TDateTime first, TDateTime last);
// The value as a float; fallback for null and for text that is no number (read under the locale).
VLUM_API double VarToFloatDef(const Variant& value, double fallback);

}  // namespace Wvbfuncoes_u
