#pragma once

#include <sqlite3.h>

#include <vector>

#include "platform/util/Variant.h"

namespace Nutildb {

// Binds values[i] to the statement's parameter i + 1: SQLite numbers named parameters in the
// order of their first appearance, one number per distinct name. Dates bind as ISO text,
// booleans as 0/1. EDatabaseError when there are fewer or more values than parameters.
void BindValues(sqlite3* db, sqlite3_stmt* statement, const std::vector<Variant>& values);

}  // namespace Nutildb
