#pragma once

#include "platform/memtable/TnClientDataSet.h"
#include "platform/util/Variant.h"

// The value as the field stores it: converted to the field's type, text cut to its size in
// characters, empty text read as null by non-text fields. EConvertError when it cannot convert.
Variant ToFieldValue(const TFieldDef& field, const Variant& value);
// The same in place, leaving a value that has the field's type already untouched (no copy).
void MakeFieldValue(const TFieldDef& field, Variant& value);
