#pragma once

// The parts of a parsed filter. Each tests one row; a null value compared with anything fails
// the test, negated or not; only IS NULL looks at nulls.

#include <memory>
#include <string>
#include <vector>

#include "platform/util/Variant.h"

// A field of the row, by position, or a literal already converted to the type it meets.
struct FilterOperand {
    int field = -1;
    Variant literal;

    const Variant& Read(const std::vector<Variant>& row) const { return field >= 0 ? row[field] : literal; }
};

class FilterNode {
public:
    virtual ~FilterNode() = default;
    virtual bool Matches(const std::vector<Variant>& row) const = 0;
};

using FilterNodePtr = std::unique_ptr<FilterNode>;

enum class FilterComparison { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

// Every operand passes / any operand passes, tested in order until the answer is known.
FilterNodePtr MakeAndNode(std::vector<FilterNodePtr> operands);
FilterNodePtr MakeOrNode(std::vector<FilterNodePtr> operands);
FilterNodePtr MakeNotNode(FilterNodePtr operand);
FilterNodePtr MakeComparisonNode(FilterComparison comparison, FilterOperand left, FilterOperand right);
FilterNodePtr MakeInNode(FilterOperand operand, std::vector<Variant> values, bool negated);
FilterNodePtr MakeBetweenNode(FilterOperand operand, FilterOperand low, FilterOperand high, bool negated);
FilterNodePtr MakeLikeNode(FilterOperand operand, std::string pattern, bool negated);
FilterNodePtr MakeIsNullNode(FilterOperand operand, bool negated);
