#pragma once

#include <string_view>
#include <vector>

namespace SqlDialect {

// One piece of an SQL text, split as SQLite reads it. Quoted text ('...', "...", `...` with
// the quote doubled inside, or [...]) is a single token, and so is a comment (-- up to and
// including the end of the line, or /* ... */), so nothing in either is ever taken for a
// keyword, a bracket or a placeholder.
struct SqlToken {
    enum class Kind { Space, Comment, Word, Quoted, Placeholder, Symbol };
    Kind kind;
    std::string_view text;  // a placeholder's text includes its ':'
};

// Splits the statement into tokens whose texts, concatenated, give the statement back.
std::vector<SqlToken> TokenizeSql(std::string_view statement);

}  // namespace SqlDialect
