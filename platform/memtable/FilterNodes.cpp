/*
 * Implements each kind of filter tree node; every node answers Matches for one row, given as a
 * vector of Variants indexed by field position. Operands are read with FilterOperand::Read and
 * ordered by Compare. Every test with a null operand is false except IS NULL, and NOT then inverts
 * that false, so "NOT A = 1" matches rows where A is null while "A <> 1" does not. The Make
 * functions at the end hand the built nodes to the parser.
 */
#include "platform/memtable/FilterNodes.h"

#include <algorithm>

#include "platform/memtable/LikePattern.h"

namespace {

// Adapts Compare to the less-than form that std::sort and std::binary_search expect.
bool LessThan(const Variant& a, const Variant& b) { return Compare(a, b) < 0; }

class AndNode : public FilterNode {
public:
    explicit AndNode(std::vector<FilterNodePtr> operands) : operands_(std::move(operands)) {}
    bool Matches(const std::vector<Variant>& row) const override {
        // all_of stops at the first operand that is false, so later operands are not evaluated for
        // that row.
        return std::all_of(operands_.begin(), operands_.end(), [&row](const FilterNodePtr& node) { return node->Matches(row); });
    }

private:
    std::vector<FilterNodePtr> operands_;
};

class OrNode : public FilterNode {
public:
    explicit OrNode(std::vector<FilterNodePtr> operands) : operands_(std::move(operands)) {}
    bool Matches(const std::vector<Variant>& row) const override {
        // any_of stops at the first operand that is true.
        return std::any_of(operands_.begin(), operands_.end(), [&row](const FilterNodePtr& node) { return node->Matches(row); });
    }

private:
    std::vector<FilterNodePtr> operands_;
};

class NotNode : public FilterNode {
public:
    explicit NotNode(FilterNodePtr operand) : operand_(std::move(operand)) {}
    bool Matches(const std::vector<Variant>& row) const override { return !operand_->Matches(row); }

private:
    FilterNodePtr operand_;
};

class ComparisonNode : public FilterNode {
public:
    ComparisonNode(FilterComparison comparison, FilterOperand left, FilterOperand right)
        : comparison_(comparison), left_(std::move(left)), right_(std::move(right)) {}

    bool Matches(const std::vector<Variant>& row) const override {
        const Variant& a = left_.Read(row);
        const Variant& b = right_.Read(row);
        // Null on either side fails every comparison, including <>, so "A <> 1" leaves out rows
        // where A is null.
        if (a.IsNull() || b.IsNull()) return false;
        const int order = Compare(a, b);
        switch (comparison_) {
            case FilterComparison::Equal: return order == 0;
            case FilterComparison::NotEqual: return order != 0;
            case FilterComparison::Less: return order < 0;
            case FilterComparison::LessOrEqual: return order <= 0;
            case FilterComparison::Greater: return order > 0;
            case FilterComparison::GreaterOrEqual: return order >= 0;
        }
        return false;
    }

private:
    FilterComparison comparison_;
    FilterOperand left_, right_;
};

// The list is kept sorted so that a long IN list costs a binary search per row.
class InNode : public FilterNode {
public:
    InNode(FilterOperand operand, std::vector<Variant> values, bool negated)
        : operand_(std::move(operand)), values_(std::move(values)), negated_(negated) {
        // Sorted once at construction; repeated values do not affect binary_search.
        std::sort(values_.begin(), values_.end(), LessThan);
    }

    bool Matches(const std::vector<Variant>& row) const override {
        const Variant& value = operand_.Read(row);
        // A null value is outside both IN and NOT IN.
        if (value.IsNull()) return false;
        // The != negated_ flips the found result for NOT IN.
        return std::binary_search(values_.begin(), values_.end(), value, LessThan) != negated_;
    }

private:
    FilterOperand operand_;
    std::vector<Variant> values_;
    bool negated_;
};

class BetweenNode : public FilterNode {
public:
    BetweenNode(FilterOperand operand, FilterOperand low, FilterOperand high, bool negated)
        : operand_(std::move(operand)), low_(std::move(low)), high_(std::move(high)), negated_(negated) {}

    bool Matches(const std::vector<Variant>& row) const override {
        const Variant& value = operand_.Read(row);
        const Variant& low = low_.Read(row);
        const Variant& high = high_.Read(row);
        // A null bound fails the test just as a null value does, for BETWEEN and NOT BETWEEN
        // alike.
        if (value.IsNull() || low.IsNull() || high.IsNull()) return false;
        // Inclusive at both ends: BETWEEN 1 AND 5 matches 1 and 5, and with low above high nothing
        // matches.
        return (Compare(value, low) >= 0 && Compare(value, high) <= 0) != negated_;
    }

private:
    FilterOperand operand_, low_, high_;
    bool negated_;
};

class LikeNode : public FilterNode {
public:
    LikeNode(FilterOperand operand, std::string pattern, bool negated)
        : operand_(std::move(operand)), pattern_(std::move(pattern)), negated_(negated) {}

    bool Matches(const std::vector<Variant>& row) const override {
        const Variant& value = operand_.Read(row);
        if (value.IsNull()) return false;
        // Values that are not text are matched through their AsString text.
        return LikeMatches(value.AsString(), pattern_) != negated_;
    }

private:
    FilterOperand operand_;
    std::string pattern_;
    bool negated_;
};

class IsNullNode : public FilterNode {
public:
    IsNullNode(FilterOperand operand, bool negated) : operand_(std::move(operand)), negated_(negated) {}
    // The only test that can be true on a null: IS NULL when negated_ is false.
    bool Matches(const std::vector<Variant>& row) const override { return operand_.Read(row).IsNull() != negated_; }

private:
    FilterOperand operand_;
    bool negated_;
};

}  // namespace

// Each factory gives the caller sole ownership of the new node through its unique pointer.
FilterNodePtr MakeAndNode(std::vector<FilterNodePtr> operands) { return std::make_unique<AndNode>(std::move(operands)); }

FilterNodePtr MakeOrNode(std::vector<FilterNodePtr> operands) { return std::make_unique<OrNode>(std::move(operands)); }

FilterNodePtr MakeNotNode(FilterNodePtr operand) { return std::make_unique<NotNode>(std::move(operand)); }

FilterNodePtr MakeComparisonNode(FilterComparison comparison, FilterOperand left, FilterOperand right) {
    return std::make_unique<ComparisonNode>(comparison, std::move(left), std::move(right));
}

FilterNodePtr MakeInNode(FilterOperand operand, std::vector<Variant> values, bool negated) {
    return std::make_unique<InNode>(std::move(operand), std::move(values), negated);
}

FilterNodePtr MakeBetweenNode(FilterOperand operand, FilterOperand low, FilterOperand high, bool negated) {
    return std::make_unique<BetweenNode>(std::move(operand), std::move(low), std::move(high), negated);
}

FilterNodePtr MakeLikeNode(FilterOperand operand, std::string pattern, bool negated) {
    return std::make_unique<LikeNode>(std::move(operand), std::move(pattern), negated);
}

FilterNodePtr MakeIsNullNode(FilterOperand operand, bool negated) {
    return std::make_unique<IsNullNode>(std::move(operand), negated);
}
