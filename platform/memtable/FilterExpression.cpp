/*
 * A recursive-descent parser that turns a filter text into a tree of FilterNode objects. The text
 * is tokenized once in the constructor; each Parse method consumes tokens from next_ and returns a
 * node, from the OR chain at the top down to single tests. Field names are resolved to positions
 * through FieldLayout while parsing, and literals compared with a field are converted to that
 * field's type, so testing a row does no lookup or parsing. Every error goes through
 * RaiseFilterError with the whole expression.
 */
#include "platform/memtable/FilterExpression.h"

#include <array>
#include <string_view>
#include <utility>

#include "platform/memtable/FilterLexer.h"
#include "platform/memtable/FilterLiteral.h"

namespace {

// NOT and parentheses recurse once per level: deeper texts are refused instead of
// exhausting the stack.
constexpr int kMaxNesting = 256;

// Words that can never be a field operand, even when a field has that name.
constexpr std::array<std::string_view, 8> kKeywords{"AND", "OR", "NOT", "IN", "BETWEEN", "LIKE", "IS", "NULL"};

// Whole tokens are matched in order; the lexer already emits "<=" as one token, so "<" cannot
// steal it.
constexpr std::array<std::pair<std::string_view, FilterComparison>, 7> kComparisons{{
    {"=", FilterComparison::Equal},
    {"<>", FilterComparison::NotEqual},
    {"!=", FilterComparison::NotEqual},
    {"<", FilterComparison::Less},
    {"<=", FilterComparison::LessOrEqual},
    {">", FilterComparison::Greater},
    {">=", FilterComparison::GreaterOrEqual},
}};

bool IsKeyword(const std::string& name) {
    for (std::string_view keyword : kKeywords)
        if (SameText(name, std::string(keyword))) return true;
    return false;
}

class FilterParser {
public:
    FilterParser(const std::string& expression, const FieldLayout& layout)
        : expression_(expression), layout_(layout), tokens_(TokenizeFilter(expression)) {}

    FilterNodePtr Parse() {
        FilterNodePtr root = ParseOr();
        // Tokens left after a full OR chain are refused; for example, the ')' in "A = 1)" is
        // reported where a logical operator was expected.
        if (Peek().kind != FilterTokenKind::End) Unexpected("operador lógico");
        return root;
    }

private:
    // The lexer's final End token is never consumed, so Peek always has a token to return.
    const FilterToken& Peek() const { return tokens_[next_]; }

    bool AcceptKeyword(std::string_view keyword) {
        // Keywords match only Name tokens, ignoring case; a quoted 'AND' is a Text token and never
        // a keyword.
        if (Peek().kind != FilterTokenKind::Name || !SameText(Peek().text, std::string(keyword))) return false;
        ++next_;
        return true;
    }

    bool AcceptSymbol(std::string_view symbol) {
        if (Peek().kind != FilterTokenKind::Symbol || Peek().text != symbol) return false;
        ++next_;
        return true;
    }

    void ExpectKeyword(std::string_view keyword) {
        if (!AcceptKeyword(keyword)) Unexpected(std::string(keyword));
    }

    void ExpectSymbol(std::string_view symbol) {
        if (!AcceptSymbol(symbol)) Unexpected(std::string("'").append(symbol).append("'"));
    }

    [[noreturn]] void Unexpected(const std::string& expected) const {
        const FilterToken& token = Peek();
        // At End there is no token text to quote, so the message says the text ended early.
        if (token.kind == FilterTokenKind::End) RaiseFilterError(expression_, "fim inesperado, " + expected + " esperado");
        RaiseFilterError(expression_, "'" + token.text + "' inesperado na posição " + std::to_string(token.position) +
                                          ", " + expected + " esperado");
    }

    // A chain of ORs (or ANDs) is one node over all its operands, however long it is.
    FilterNodePtr ParseOr() {
        std::vector<FilterNodePtr> operands;
        operands.push_back(ParseAnd());
        while (AcceptKeyword("OR")) operands.push_back(ParseAnd());
        // A single operand is returned bare, so "A = 1" builds no OR or AND node.
        return operands.size() == 1 ? std::move(operands.front()) : MakeOrNode(std::move(operands));
    }

    FilterNodePtr ParseAnd() {
        std::vector<FilterNodePtr> operands;
        operands.push_back(ParseNot());
        while (AcceptKeyword("AND")) operands.push_back(ParseNot());
        return operands.size() == 1 ? std::move(operands.front()) : MakeAndNode(std::move(operands));
    }

    FilterNodePtr ParseNot() {
        // Counted on entry and undone on return, so the limit is on depth, not on the total count:
        // "x" is depth 1, "NOT x" depth 2, and "(x)" depth 2.
        if (++nesting_ > kMaxNesting)
            RaiseFilterError(expression_, "mais de " + std::to_string(kMaxNesting) +
                                              " níveis de parênteses ou NOT aninhados");
        FilterNodePtr node;
        if (AcceptKeyword("NOT")) {
            node = MakeNotNode(ParseNot());
        } else if (AcceptSymbol("(")) {
            node = ParseOr();
            ExpectSymbol(")");
        } else {
            node = ParseTest();
        }
        --nesting_;
        return node;
    }

    FilterNodePtr ParseTest() {
        FilterOperand operand = ParseOperand();
        if (AcceptKeyword("IS")) {
            // Only NOT may follow IS, so "A IS NOT NULL" is negated while "A NOT IS NULL" fails at
            // IS.
            const bool negated = AcceptKeyword("NOT");
            ExpectKeyword("NULL");
            return MakeIsNullNode(std::move(operand), negated);
        }
        const bool negated = AcceptKeyword("NOT");
        if (AcceptKeyword("IN")) return ParseIn(std::move(operand), negated);
        if (AcceptKeyword("BETWEEN")) {
            FilterOperand low = ParseOperand();
            // This AND belongs to BETWEEN and is consumed before ParseAnd sees it, so "A BETWEEN 1
            // AND 5 AND B = 2" reads as the range and then a second AND operand.
            ExpectKeyword("AND");
            FilterOperand high = ParseOperand();
            // Each bound takes the tested field's type; if the tested operand is a literal and a
            // bound is a field, the literal takes that bound's type instead.
            Match(operand, low);
            Match(operand, high);
            return MakeBetweenNode(std::move(operand), std::move(low), std::move(high), negated);
        }
        if (AcceptKeyword("LIKE")) {
            // The pattern must be a quoted text, never a field or a number.
            if (Peek().kind != FilterTokenKind::Text) Unexpected("texto entre aspas");
            return MakeLikeNode(std::move(operand), tokens_[next_++].text, negated);
        }
        // NOT is refused before a comparison operator; "NOT A = 1" is the accepted form.
        if (negated) Unexpected("IN, BETWEEN ou LIKE");
        const FilterComparison comparison = ParseComparison();
        FilterOperand right = ParseOperand();
        Match(operand, right);
        return MakeComparisonNode(comparison, std::move(operand), std::move(right));
    }

    FilterNodePtr ParseIn(FilterOperand operand, bool negated) {
        ExpectSymbol("(");
        std::vector<Variant> values;
        do {
            // Only value.literal is kept below, so a field in the list is refused up front rather
            // than silently dropped.
            if (Peek().kind == FilterTokenKind::Name) Unexpected("valor");  // the list holds values only
            FilterOperand value = ParseOperand();
            // Each item is converted to the tested field's type; for example, IN ('1', 2) on an
            // integer field stores two numbers.
            Match(operand, value);
            values.push_back(std::move(value.literal));
        } while (AcceptSymbol(","));
        ExpectSymbol(")");
        return MakeInNode(std::move(operand), std::move(values), negated);
    }

    FilterComparison ParseComparison() {
        for (const auto& [symbol, comparison] : kComparisons)
            if (AcceptSymbol(symbol)) return comparison;
        // Unexpected never returns, so no value follows.
        Unexpected("operador de comparação");
    }

    FilterOperand ParseOperand() {
        const FilterToken& token = Peek();
        FilterOperand operand;
        switch (token.kind) {
            case FilterTokenKind::Name:
                // A keyword where a value belongs, as in "A = AND", is refused before any field
                // lookup.
                if (IsKeyword(token.text)) Unexpected("valor");
                operand.field = layout_.IndexOf(token.text);
                if (operand.field < 0) RaiseFilterError(expression_, "campo '" + token.text + "' não encontrado");
                break;
            case FilterTokenKind::Text: operand.literal = Variant(token.text); break;
            case FilterTokenKind::Number: operand.literal = ReadNumber(token, ""); break;
            case FilterTokenKind::Symbol:
                // A minus is a value only when a Number token follows; "- 5" still reads as -5,
                // since blanks produce no tokens.
                if (token.text != "-" || tokens_[next_ + 1].kind != FilterTokenKind::Number) Unexpected("valor");
                // next_ moves onto the number here, and the shared ++next_ below then steps past
                // it.
                operand.literal = ReadNumber(tokens_[++next_], "-");
                break;
            // Unexpected throws, so the End token is never consumed.
            case FilterTokenKind::End: Unexpected("valor");
        }
        ++next_;
        return operand;
    }

    Variant ReadNumber(const FilterToken& token, const std::string& sign) const {
        Variant number;
        // The sign is joined to the digits before reading, so "-9223372036854775808" still fits
        // int64 as a negative value.
        if (!ReadFilterNumber(sign + token.text, number))
            RaiseFilterError(expression_, "número '" + token.text + "' inválido na posição " + std::to_string(token.position));
        return number;
    }

    // A literal compared with a field takes the field's type, so rows need no conversion.
    void Match(FilterOperand& a, FilterOperand& b) const {
        // Two fields, or two literals, stay as they are; for example, AMOUNT = '10' on a float
        // field turns '10' into the number 10 here.
        if (a.field >= 0 && b.field < 0) b.literal = LiteralForField(b.literal, layout_[a.field], expression_);
        if (b.field >= 0 && a.field < 0) a.literal = LiteralForField(a.literal, layout_[b.field], expression_);
    }

    // Refers to the caller's string, which must outlive parsing; the parser lives only inside the
    // FilterExpression constructor.
    const std::string& expression_;
    const FieldLayout& layout_;
    std::vector<FilterToken> tokens_;
    size_t next_ = 0;
    int nesting_ = 0;
};

}  // namespace

// The parser is a temporary; only the node tree it returns is kept.
FilterExpression::FilterExpression(const std::string& expression, const FieldLayout& layout)
    : root_(FilterParser(expression, layout).Parse()) {}
