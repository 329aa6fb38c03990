/*
 * Maps SQLite column types to field types in two ways: from a column's declared type text, or from
 * a value's storage class. The declared text is upper-cased, cut at its first "(", trimmed and
 * then matched exactly against a table. Only string types keep a declared length. A name the table
 * lacks gives nullopt.
 */
#include "platform/data/ColumnType.h"

#include <sqlite3.h>

#include <cctype>
#include <charconv>
#include <string>
#include <string_view>

namespace Nutildb {

namespace {

struct DeclaredName {
    std::string_view name;
    TFieldType type;
};

// Matching is exact, so "VARCHAR2" or "DOUBLE  PRECISION" with two spaces matches nothing.
constexpr DeclaredName kDeclaredNames[] = {
    {"INTEGER", TFieldType::ftInteger},  {"INT", TFieldType::ftInteger},
    {"SMALLINT", TFieldType::ftInteger}, {"BIGINT", TFieldType::ftLargeint},
    {"NUMERIC", TFieldType::ftFloat},    {"DECIMAL", TFieldType::ftFloat},
    {"REAL", TFieldType::ftFloat},       {"DOUBLE", TFieldType::ftFloat},
    {"DOUBLE PRECISION", TFieldType::ftFloat}, {"FLOAT", TFieldType::ftFloat},
    {"VARCHAR", TFieldType::ftString},   {"CHAR", TFieldType::ftString},
    {"TEXT", TFieldType::ftMemo},        {"CLOB", TFieldType::ftMemo},
    {"DATE", TFieldType::ftDate},        {"TIMESTAMP", TFieldType::ftDateTime},
    {"DATETIME", TFieldType::ftDateTime}, {"BLOB", TFieldType::ftBlob},
    {"BOOLEAN", TFieldType::ftBoolean},
};

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// The length of "VARCHAR(n)": the number after the parenthesis; 0 when there is none.
int DeclaredLength(std::string_view arguments) {
    int length = 0;
    std::string_view digits = Trimmed(arguments);
    // from_chars stops at the first non-digit, so "40)" gives 40; when no number can be read,
    // length stays 0.
    std::from_chars(digits.data(), digits.data() + digits.size(), length);
    return length;
}

}  // namespace

std::optional<ColumnType> DeclaredColumnType(const char* declared) {
    if (declared == nullptr) return std::nullopt;
    std::string upper(declared);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::string_view text(upper);
    // Without "(", substr takes the whole text as the name.
    const size_t open = text.find('(');
    const std::string_view name = Trimmed(text.substr(0, open));
    for (const DeclaredName& known : kDeclaredNames) {
        if (known.name != name) continue;
        // "VARCHAR(40)" gives {ftString, 40}, while "NUMERIC(10,2)" gives {ftFloat, 0}, because
        // only string types read their arguments.
        const bool sized = known.type == TFieldType::ftString && open != std::string_view::npos;
        return ColumnType{known.type, sized ? DeclaredLength(text.substr(open + 1)) : 0};
    }
    return std::nullopt;
}

ColumnType StorageColumnType(int storageClass) {
    switch (storageClass) {
        case SQLITE_INTEGER: return {TFieldType::ftLargeint};
        case SQLITE_FLOAT: return {TFieldType::ftFloat};
        case SQLITE_BLOB: return {TFieldType::ftBlob};
        // Text, null and any other storage class all map to ftString.
        default: return {TFieldType::ftString};
    }
}

}  // namespace Nutildb
