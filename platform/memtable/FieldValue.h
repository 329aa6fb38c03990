#pragma once

#include "platform/memtable/TnClientDataSet.h"
#include "platform/util/Variant.h"

// A field's value read as a whole number, a number or a date and time; a text that reads as none
// raises EConvertError naming the field, as a stored value does (ColumnValueError).
int64_t FieldInteger(const std::string& field, const Variant& value);
double FieldNumber(const std::string& field, const Variant& value);
TDateTime FieldDateTime(const std::string& field, const Variant& value);

// The value as the field stores it: converted to the field's type, text cut to its size in
// characters, empty text read as null by non-text fields. EConvertError when it cannot convert.
Variant ToFieldValue(const TFieldDef& field, const Variant& value);
// The same in place, leaving a value that has the field's type already untouched (no copy).
void MakeFieldValue(const TFieldDef& field, Variant& value);
