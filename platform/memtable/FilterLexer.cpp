/*
 * Splits a filter text into tokens in one left-to-right pass, each with its 1-based start, and
 * appends an End token. It also reads a number token's text into an integer or float Variant.
 * Every filter error, from lexer or parser, is raised here as one EDatabaseError quoting the
 * expression.
 */
#include "platform/memtable/FilterLexer.h"

#include <charconv>
#include <cstdint>

#include "platform/util/Classes.h"

namespace {

bool IsNameStart(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Every byte from 0x80 up counts as a name character, so UTF-8 letters can appear in field
    // names without decoding.
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || byte == '_' || byte >= 0x80;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsNamePart(char c) { return IsNameStart(c) || IsDigit(c); }

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The symbol starting at offset: two-character comparisons first.
std::string_view SymbolAt(std::string_view rest) {
    // Two-character symbols are tried first, so "<=" is not split into "<" and "=".
    for (std::string_view pair : {"<>", "<=", ">=", "!="})
        if (rest.starts_with(pair)) return pair;
    constexpr std::string_view singles = "=<>(),-";
    // An empty view means no symbol starts with this character.
    return singles.find(rest.front()) != std::string_view::npos ? rest.substr(0, 1) : std::string_view();
}

}  // namespace

void RaiseFilterError(const std::string& expression, const std::string& detail) {
    throw EDatabaseError("Filtro inválido '" + expression + "': " + detail + ".");
}

bool ReadFilterNumber(std::string_view text, Variant& value) {
    const char* first = text.data();
    const char* last = first + text.size();
    int64_t integer = 0;
    // The whole text must be consumed: "12" gives integer 12, while "1.5" fails here and falls
    // through to the float read.
    if (auto [end, error] = std::from_chars(first, last, integer); error == std::errc() && end == last) {
        value = Variant(integer);
        return true;
    }
    double number = 0;
    // The fixed format refuses exponents, and "1.2.3" fails both reads.
    if (auto [end, error] = std::from_chars(first, last, number, std::chars_format::fixed);
        error == std::errc() && end == last) {
        value = Variant(number);
        return true;
    }
    return false;
}

std::vector<FilterToken> TokenizeFilter(const std::string& expression) {
    std::vector<FilterToken> tokens;
    size_t i = 0;
    while (i < expression.size()) {
        const char c = expression[i];
        const size_t start = i;
        if (IsBlank(c)) {
            ++i;
        } else if (IsNameStart(c)) {
            while (i < expression.size() && IsNamePart(expression[i])) ++i;
            tokens.push_back({FilterTokenKind::Name, expression.substr(start, i - start), start + 1});
        } else if (IsDigit(c)) {
            while (i < expression.size() && (IsDigit(expression[i]) || expression[i] == '.')) ++i;
            tokens.push_back({FilterTokenKind::Number, expression.substr(start, i - start), start + 1});
        } else if (c == '\'') {
            std::string text;
            for (++i;; ++i) {
                if (i >= expression.size())
                    RaiseFilterError(expression, "texto sem aspas de fechamento na posição " + std::to_string(start + 1));
                if (expression[i] == '\'') {
                    // A quote followed by another quote adds one quote to the text; for example,
                    // 'it''s' gives it's.
                    if (i + 1 >= expression.size() || expression[i + 1] != '\'') break;
                    ++i;  // a doubled quote stands for one quote
                }
                text += expression[i];
            }
            ++i;
            tokens.push_back({FilterTokenKind::Text, std::move(text), start + 1});
        } else {
            const std::string_view symbol = SymbolAt(std::string_view(expression).substr(i));
            if (symbol.empty())
                RaiseFilterError(expression, "caractere '" + std::string(1, c) + "' inesperado na posição " +
                                                 std::to_string(start + 1));
            i += symbol.size();
            tokens.push_back({FilterTokenKind::Symbol, std::string(symbol), start + 1});
        }
    }
    // Because this End token is always last, the parser can look at the current and next token
    // without bounds checks.
    tokens.push_back({FilterTokenKind::End, "", expression.size() + 1});
    return tokens;
}
