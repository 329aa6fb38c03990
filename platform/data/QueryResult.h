#pragma once

#include <sqlite3.h>

#include "platform/data/Nutildb.h"

namespace Nutildb {

// Steps a bound statement and puts its rows, at most maxRows of them when maxRows >= 0,
// into the in-memory table, which is closed and reopened with the statement's columns only
// once every row has been read (a failing statement leaves it as it was). A column takes its field type from its declared type; an
// expression from its values: the widest storage class met (integer < float < text < blob),
// text when all are null. DATE and TIMESTAMP columns read their ISO text as dates, and number
// columns (INTEGER, NUMERIC...) their text as typed numbers; a value that is none stops the read
// with an EDatabaseError naming the value (QuotedValue) and the column. A TEXT
// value keeps its valid UTF-8 and reads every other byte in code page 1252 (Utf8FromStored); a
// BLOB value stays the bytes stored.
// The rows are ordered by indexFieldNames (blank: as read) once, after the fill.
void ReadQueryResult(sqlite3* db, sqlite3_stmt* statement, int maxRows, const std::string& indexFieldNames,
                     TnClientDataSet& result);

}  // namespace Nutildb
