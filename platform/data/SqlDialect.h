#pragma once

#include <string>

#include "platform/util/Api.h"

// Rewrites the suite's SQL texts into SQLite's dialect, leaving quoted text alone:
// EXTRACT(YEAR|MONTH|DAY FROM x), CAST(x AS DATE), ODBC escapes {fn F(x)} / {F(x)},
// UCASE / LCASE.
namespace SqlDialect {
VLUM_API std::string ParaSQLite(const std::string& statement);
}
