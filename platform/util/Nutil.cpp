/*
 * Turns Variant values into literal text: ValorParaSQL picks the form from the field type, and
 * ValorParaFiltro picks it from the value's own kind. Both share the quoting and float helpers
 * below. Each checks for null first, so no conversion runs on a null value.
 */
#include "platform/util/Nutil.h"

#include <charconv>
#include <cmath>

namespace Nutil {

namespace {

std::string Quoted(const std::string& text) {
    std::string literal;
    literal.reserve(text.size() + 2);
    literal += '\'';
    for (char c : text) {
        // Each single quote is written twice, so it's becomes 'it''s'.
        if (c == '\'') literal += '\'';
        literal += c;
    }
    literal += '\'';
    return literal;
}

// The shortest decimal text that reads back as the same double, never in exponent form.
std::string FloatLiteral(double value) {
    char buffer[400];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, end);
}

}  // namespace

std::string ValorParaSQL(const Variant& value, TFieldType type) {
    if (value.IsNull()) return "NULL";
    switch (type) {
        case TFieldType::ftInteger:
        case TFieldType::ftLargeint: return IntToStr(value.AsInt64());
        case TFieldType::ftFloat: return FloatLiteral(value.AsFloat());
        case TFieldType::ftBoolean: return value.AsBoolean() ? "1" : "0";
        // std::trunc drops the fractional part, so only the whole-day part of the value reaches
        // DateToISO.
        case TFieldType::ftDate: return Quoted(DateToISO(std::trunc(value.AsDateTime())));
        case TFieldType::ftDateTime: return Quoted(DateToISO(value.AsDateTime()));
        case TFieldType::ftString:
        case TFieldType::ftMemo:
        case TFieldType::ftBlob: return Quoted(value.AsString());
    }
    // Field types not listed in the switch fall back to quoted text.
    return Quoted(value.AsString());
}

std::string ValorParaFiltro(const Variant& value) {
    switch (value.kind()) {
        case Variant::Kind::Null: return "NULL";
        case Variant::Kind::Boolean: return value.AsBoolean() ? "1" : "0";
        case Variant::Kind::Integer: return IntToStr(value.AsInt64());
        case Variant::Kind::Float: return FloatLiteral(value.AsFloat());
        case Variant::Kind::Date: {
            const TDateTime date = value.AsDateTime();
            // A whole number is written in the locale's date form; any fraction means a time is
            // present, and DateToISO is used instead.
            return Quoted(date == std::trunc(date) ? DateToStr(date) : DateToISO(date));
        }
        case Variant::Kind::String: break;
    }
    return Quoted(value.AsString());
}

}  // namespace Nutil
