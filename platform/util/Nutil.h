#pragma once

#include <string>

#include "platform/memtable/TnClientDataSet.h"
#include "platform/util/Api.h"
#include "platform/util/Variant.h"

namespace Nutil {

// The value as an SQL literal for a field of the given type: NULL for null; dates quoted
// as 'yyyy-mm-dd' ('yyyy-mm-dd hh:nn:ss' for ftDateTime when a time is present); numbers
// plain with "." for decimals; booleans 1/0; text quoted, its quotes doubled. A value that
// does not convert to the type raises EConvertError.
VLUM_API std::string ValorParaSQL(const Variant& value, TFieldType type);

}  // namespace Nutil
