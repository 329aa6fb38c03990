#pragma once

// Single-value look-ups on the open database.

#include <string>

#include "platform/util/Api.h"
#include "platform/util/Variant.h"

namespace nDMSQLDataSet {

// Runs "select <field> from <from>" followed by " where <where>" when where is not empty, on
// the current connection (Nutildb::ExecutarSQL), and gives the first row's first value: null
// when there is no row or the value is null. The three texts go into the statement as they
// are: callers pass fixed SQL text with numbers only (a company code as decimal text), never
// text that a user typed. Database errors raise EDatabaseError.
VLUM_API Variant PegarValorCampo(const std::string& from, const std::string& field, const std::string& where);

}  // namespace nDMSQLDataSet
