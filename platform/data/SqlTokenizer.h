#pragma once

#include <string_view>
#include <vector>

namespace SqlDialect {

// One piece of an SQL text. Quoted text ('...' or "...", doubled quotes inside) is a single
// token, so nothing in it is ever taken for a keyword or a placeholder.
struct SqlToken {
    enum class Kind { Space, Word, Quoted, Placeholder, Symbol };
    Kind kind;
    std::string_view text;  // a placeholder's text includes its ':'
};

// Splits the statement into tokens whose texts, concatenated, give the statement back.
std::vector<SqlToken> TokenizeSql(std::string_view statement);

}  // namespace SqlDialect
