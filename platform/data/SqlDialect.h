#pragma once

#include <string>

#include "platform/util/Api.h"

// Rewrites the suite's SQL texts into SQLite's dialect, leaving quoted text alone:
// EXTRACT(YEAR|MONTH|DAY FROM x), CAST(x AS DATE), ODBC escapes {fn F(x)} / {F(x)},
// UCASE / LCASE. Placeholders that differ only in case (":pDataIni", ":PDATAINI") are
// written with the spelling of their first appearance, so SQLite sees one parameter.
namespace SqlDialect {
VLUM_API std::string ParaSQLite(const std::string& statement);
}
