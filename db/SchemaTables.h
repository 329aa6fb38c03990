#pragma once

#include <string>
#include <vector>

// The tables db/schema.sql creates, in its order: the schema is run on an in-memory database
// and its sqlite_master read, so the list is the schema's own.
std::vector<std::string> SchemaTables();
