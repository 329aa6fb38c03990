#include "platform/data/QueryResult.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/ColumnType.h"
#include "platform/data/SqliteStatement.h"
#include "platform/util/Classes.h"
#include "platform/util/ColumnValueError.h"
#include "platform/util/SysUtils.h"
#include "platform/util/Utf8Text.h"

namespace Nutildb {

namespace {

constexpr int kNoValue = 0;  // below every storage class

struct ResultColumn {
    std::string name;
    std::optional<ColumnType> declared;
    bool isDate = false;
    bool isNumber = false;
    int widestStorage = kNoValue;

    ColumnType Type() const {
        if (declared) return *declared;
        return widestStorage == kNoValue ? ColumnType{} : StorageColumnType(widestStorage);
    }
};

std::vector<ResultColumn> DescribeColumns(sqlite3_stmt* statement) {
    std::vector<ResultColumn> columns(static_cast<size_t>(sqlite3_column_count(statement)));
    for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
        ResultColumn& column = columns[i];
        column.name = sqlite3_column_name(statement, i);
        column.declared = DeclaredColumnType(sqlite3_column_decltype(statement, i));
        const TFieldType type = column.declared ? column.declared->type : TFieldType::ftString;
        column.isDate = type == TFieldType::ftDate || type == TFieldType::ftDateTime;
        column.isNumber = type == TFieldType::ftInteger || type == TFieldType::ftLargeint || type == TFieldType::ftFloat;
    }
    return columns;
}

std::string ColumnBytes(sqlite3_stmt* statement, int index) {
    const void* bytes = sqlite3_column_blob(statement, index);
    const int size = sqlite3_column_bytes(statement, index);
    return size > 0 ? std::string(static_cast<const char*>(bytes), static_cast<size_t>(size)) : std::string();
}

// A TEXT value as the platform's text: stored text need not be UTF-8 (names written by older
// programs are often in code page 1252), so each byte that is not part of valid UTF-8 is read
// as a character of code page 1252.
std::string ColumnText(sqlite3_stmt* statement, int index) { return Utf8FromStored(ColumnBytes(statement, index)); }

Variant ReadDate(sqlite3_stmt* statement, int index, const std::string& columnName) {
    const std::string text = ColumnText(statement, index);
    TDateTime value = 0;
    if (!TryISOToDate(text, value))
        throw EDatabaseError(ColumnValueError(text, columnName, ColumnValueKind::Date));
    return Variant::FromDate(value);
}

Variant ReadValue(sqlite3_stmt* statement, int index, int storageClass) {
    switch (storageClass) {
        case SQLITE_INTEGER: return Variant(static_cast<int64_t>(sqlite3_column_int64(statement, index)));
        case SQLITE_FLOAT: return Variant(sqlite3_column_double(statement, index));
        case SQLITE_NULL: return Variant();
        case SQLITE_TEXT: return Variant(ColumnText(statement, index));
        default: return Variant(ColumnBytes(statement, index));
    }
}

// A number column keeps as text (or bytes) what SQLite could not store as a number. Such a value
// reads as the platform reads a number typed (blanks around it, the locale's decimal comma);
// one that does not is refused here, where its column is known. Empty text stays for the field
// to read as null.
Variant ReadNumber(sqlite3_stmt* statement, int index, int storageClass, const ResultColumn& column) {
    const Variant value = ReadValue(statement, index, storageClass);
    if (value.kind() != Variant::Kind::String) return value;
    const std::string text = value.AsString();
    if (text.empty()) return value;
    const bool integer = column.declared->type != TFieldType::ftFloat;
    int64_t whole = 0;
    double number = 0;
    if (integer && TryStrToInt64(text, whole)) return Variant(whole);
    if (!integer && TryStrToFloat(text, number)) return Variant(number);
    throw EDatabaseError(ColumnValueError(text, column.name, integer ? ColumnValueKind::Integer : ColumnValueKind::Number));
}

Variant ReadColumn(sqlite3_stmt* statement, int index, int storageClass, const ResultColumn& column) {
    if (column.isDate) return ReadDate(statement, index, column.name);
    if (column.isNumber) return ReadNumber(statement, index, storageClass, column);
    return ReadValue(statement, index, storageClass);
}

std::vector<Variant> ReadRow(sqlite3_stmt* statement, std::vector<ResultColumn>& columns) {
    std::vector<Variant> row;
    row.reserve(columns.size());
    for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
        ResultColumn& column = columns[i];
        const int storageClass = sqlite3_column_type(statement, i);
        if (storageClass == SQLITE_NULL) {
            row.emplace_back();
            continue;
        }
        column.widestStorage = std::max(column.widestStorage, storageClass);
        row.push_back(ReadColumn(statement, i, storageClass, column));
    }
    return row;
}

}  // namespace

void ReadQueryResult(sqlite3* db, sqlite3_stmt* statement, int maxRows, const std::string& indexFieldNames,
                     TnClientDataSet& result) {
    std::vector<ResultColumn> columns = DescribeColumns(statement);
    std::vector<std::vector<Variant>> rows;
    while (maxRows < 0 || rows.size() < static_cast<size_t>(maxRows)) {
        const int rc = sqlite3_step(statement);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) RaiseDatabaseError(db, sqlite3_sql(statement));
        rows.push_back(ReadRow(statement, columns));
    }

    result.Close();
    result.FieldDefs().Clear();
    for (const ResultColumn& column : columns) {
        const ColumnType type = column.Type();
        result.FieldDefs().Add(column.name, type.type, type.size);
    }
    result.SetIndexFieldNames(indexFieldNames);
    result.CreateDataSet(std::move(rows));
}

}  // namespace Nutildb
