#pragma once

#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/util/Variant.h"

namespace Nutildb {

// Binds values[i] to the statement's parameter i + 1: SQLite numbers named parameters in the
// order of their first appearance, one number per distinct name. Dates bind as ISO text,
// booleans as 0/1. EDatabaseError when there are fewer or more values than parameters.
void BindValues(sqlite3* db, sqlite3_stmt* statement, const std::vector<Variant>& values);

// Binds every parameter of the statement to valueOf(its name), asked once per distinct name:
// a ":name" placeholder by name without the ':', any other form by its whole text ("?1").
void BindValuesByName(sqlite3* db, sqlite3_stmt* statement,
                      const std::function<Variant(const std::string& name)>& valueOf);

}  // namespace Nutildb
