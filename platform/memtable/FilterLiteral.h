#pragma once

#include <string>

#include "platform/memtable/TnClientDataSet.h"
#include "platform/util/Variant.h"

// A literal of a filter read as the type of the field it is compared with: quoted numbers as
// numbers (with "." or the locale's decimal separator), quoted dates as dates (the locale's
// short date or ISO yyyy-mm-dd), anything compared with a text field as text. EDatabaseError
// naming the expression when the literal cannot be read so.
Variant LiteralForField(const Variant& literal, const TFieldDef& field, const std::string& expression);
