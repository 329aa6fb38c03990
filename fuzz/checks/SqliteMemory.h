#pragma once

#include <sqlite3.h>

#include <string>

namespace VlumFuzz {

// An in-memory SQLite database shared by the checks of one process.
sqlite3* MemoryDatabase();

// The single integer that a query gives; false when it does not compile or run.
bool QueryInteger(const std::string& sql, long long& value);

}  // namespace VlumFuzz
