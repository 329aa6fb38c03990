#pragma once

#include <optional>

#include "platform/memtable/TnClientDataSet.h"

namespace Nutildb {

struct ColumnType {
    TFieldType type = TFieldType::ftString;
    int size = 0;  // characters of a string; 0 = unlimited
};

// The field a declared column type stands for: INTEGER, VARCHAR(n), NUMERIC(p,s), DATE...
// nullopt when there is no declared type (an expression) or it is none of those.
std::optional<ColumnType> DeclaredColumnType(const char* declared);

// The field for values of an SQLite storage class (SQLITE_INTEGER, _FLOAT, _TEXT, _BLOB).
ColumnType StorageColumnType(int storageClass);

}  // namespace Nutildb
