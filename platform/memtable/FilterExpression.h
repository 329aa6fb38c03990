#pragma once

// A filter text parsed once against the fields of a table and then tested row by row.
//
//   expression := term { OR term }          term := factor { AND factor }
//   factor     := NOT factor | "(" expression ")" | operand test
//   test       := comparison operand | [NOT] IN "(" literal { "," literal } ")"
//               | [NOT] BETWEEN operand AND operand | [NOT] LIKE 'pattern' | IS [NOT] NULL
//   operand    := field name | number | -number | 'text with '' for a quote'
//
// Keywords and field names are read ignoring case; comparisons of text are exact.

#include <string>
#include <vector>

#include "platform/memtable/FieldLayout.h"
#include "platform/memtable/FilterNodes.h"

class FilterExpression {
public:
    // EDatabaseError naming the text when it does not parse or names an unknown field.
    FilterExpression(const std::string& expression, const FieldLayout& layout);

    bool Matches(const std::vector<Variant>& row) const { return root_->Matches(row); }

private:
    FilterNodePtr root_;
};
