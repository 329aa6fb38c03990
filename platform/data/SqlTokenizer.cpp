#include "platform/data/SqlTokenizer.h"

#include <cctype>

namespace SqlDialect {

namespace {

// Letters, digits, '_' and '$', and every byte of a UTF-8 sequence, as SQLite reads names.
bool IsWordChar(char c) {
    unsigned char byte = static_cast<unsigned char>(c);
    return byte >= 0x80 || std::isalnum(byte) || c == '_' || c == '$';
}

// End of the quoted text that opens at start; the end of the statement when it is not closed.
// '[' closes at the first ']'; the other quotes close at a quote that is not doubled.
size_t QuotedEnd(std::string_view text, size_t start) {
    if (text[start] == '[') {
        const size_t close = text.find(']', start + 1);
        return close == std::string_view::npos ? text.size() : close + 1;
    }
    const char quote = text[start];
    size_t i = start + 1;
    while (i < text.size()) {
        if (text[i] != quote) {
            ++i;
        } else if (i + 1 < text.size() && text[i + 1] == quote) {
            i += 2;
        } else {
            return i + 1;
        }
    }
    return text.size();
}

bool IsQuote(char c) { return c == '\'' || c == '"' || c == '`' || c == '['; }

// End of the comment that opens at start, or start when none opens there. A line comment
// takes its line end with it, so text written after it can never fall inside it; a comment
// left open runs to the end of the statement, as SQLite reads it.
size_t CommentEnd(std::string_view text, size_t start) {
    if (text.substr(start, 2) == "--") {
        const size_t lineEnd = text.find('\n', start);
        return lineEnd == std::string_view::npos ? text.size() : lineEnd + 1;
    }
    if (text.substr(start, 2) == "/*") {
        const size_t close = text.find("*/", start + 2);
        return close == std::string_view::npos ? text.size() : close + 2;
    }
    return start;
}

// End of a placeholder's name that starts at start, read as SQLite reads it: word characters
// and "::" pairs, and after the first word character one "(...)" that ends at its ')' or before
// a blank. start when the name has no word character, which SQLite takes for no placeholder.
size_t PlaceholderEnd(std::string_view text, size_t start) {
    size_t i = start;
    bool named = false;
    while (i < text.size()) {
        if (IsWordChar(text[i])) {
            named = true;
            ++i;
        } else if (text.substr(i, 2) == "::") {
            i += 2;
        } else if (text[i] == '(' && named) {
            ++i;
            while (i < text.size() && text[i] != ')' && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
            return i < text.size() && text[i] == ')' ? i + 1 : i;
        } else {
            break;
        }
    }
    return named ? i : start;
}

bool IsParameterStart(char c) { return c == ':' || c == '@' || c == '#' || c == '$'; }

size_t WordEnd(std::string_view text, size_t start) {
    size_t i = start;
    while (i < text.size() && IsWordChar(text[i])) ++i;
    return i;
}

size_t SpaceEnd(std::string_view text, size_t start) {
    size_t i = start;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    return i;
}

}  // namespace

std::vector<SqlToken> TokenizeSql(std::string_view statement) {
    using Kind = SqlToken::Kind;
    std::vector<SqlToken> tokens;
    size_t i = 0;
    while (i < statement.size()) {
        const char c = statement[i];
        Kind kind = Kind::Symbol;
        size_t end = i + 1;
        if (IsQuote(c)) {
            kind = Kind::Quoted;
            end = QuotedEnd(statement, i);
        } else if (CommentEnd(statement, i) > i) {
            kind = Kind::Comment;
            end = CommentEnd(statement, i);
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            kind = Kind::Space;
            end = SpaceEnd(statement, i);
        } else if (const size_t nameEnd = IsParameterStart(c) ? PlaceholderEnd(statement, i + 1) : i + 1; nameEnd > i + 1) {
            // ":name" is a placeholder; SQLite's "@", "#" and "$" forms are never bound here but
            // are read whole, so that a ':' inside one is not taken for a placeholder.
            kind = c == ':' ? Kind::Placeholder : Kind::Word;
            end = nameEnd;
        } else if (IsWordChar(c)) {
            kind = Kind::Word;
            end = WordEnd(statement, i);
        }
        tokens.push_back({kind, statement.substr(i, end - i)});
        i = end;
    }
    return tokens;
}

}  // namespace SqlDialect
