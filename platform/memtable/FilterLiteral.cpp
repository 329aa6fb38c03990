/*
 * Converts a filter literal to the type of the field it is compared with. Numbers are tried with
 * '.' before the locale's format, and dates with the locale's short date before ISO. When neither
 * reads, a filter error naming the field is raised.
 */
#include "platform/memtable/FilterLiteral.h"

#include "platform/memtable/FilterLexer.h"
#include "platform/util/Classes.h"

namespace {

Variant NumberLiteral(const std::string& text, const TFieldDef& field, const std::string& expression) {
    Variant number;
    double localeNumber = 0;
    // For example, '3,5' fails ReadFilterNumber and succeeds with TryStrToFloat only where the
    // locale's decimal separator is a comma.
    if (ReadFilterNumber(text, number)) return number;
    if (TryStrToFloat(text, localeNumber)) return Variant(localeNumber);
    RaiseFilterError(expression, "'" + text + "' não é um número válido para o campo '" + field.Name + "'");
}

Variant DateLiteral(const std::string& text, const TFieldDef& field, const std::string& expression) {
    TDateTime date = 0;
    if (TryStrToDate(text, date) || TryISOToDate(text, date)) return Variant::FromDate(date);
    RaiseFilterError(expression, "'" + text + "' não é uma data válida para o campo '" + field.Name + "'");
}

Variant BooleanLiteral(const Variant& literal, const std::string& expression) {
    try {
        return Variant(literal.AsBoolean());
    } catch (const EConvertError& error) {
        // The conversion's own message is kept but raised as a filter error quoting the
        // expression.
        RaiseFilterError(expression, error.Message());
    }
}

}  // namespace

Variant LiteralForField(const Variant& literal, const TFieldDef& field, const std::string& expression) {
    const bool text = literal.kind() == Variant::Kind::String;
    switch (field.DataType) {
        case TFieldType::ftString:
        case TFieldType::ftMemo:
        // A number compared with a text field becomes its text, so NAME = 10 compares with '10'.
        case TFieldType::ftBlob: return text ? literal : Variant(literal.AsString());
        case TFieldType::ftInteger:
        case TFieldType::ftLargeint:
        // An unquoted number is kept as lexed, integer or float, whatever the numeric field's
        // type.
        case TFieldType::ftFloat: return text ? NumberLiteral(literal.AsString(), field, expression) : literal;
        case TFieldType::ftDate:
        case TFieldType::ftDateTime: return text ? DateLiteral(literal.AsString(), field, expression) : literal;
        case TFieldType::ftBoolean: return text ? BooleanLiteral(literal, expression) : literal;
    }
    // Field types the switch does not list keep the literal unchanged.
    return literal;
}
