#pragma once

#include <string>
#include <vector>

#include "platform/util/Api.h"

namespace SqlDialect {

// The distinct placeholder names of a statement (without ':'), in the order of their first
// appearance, names that differ only in case counted once: the order ExecutarSQL binds in.
VLUM_API std::vector<std::string> NomesParametros(const std::string& statement);

}  // namespace SqlDialect
