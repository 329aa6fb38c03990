/*
 * Converts a Variant to the form a field stores. Null stays null; numbers and dates are parsed
 * with errors that name the field and the expected kind; text is cut to the field's size.
 * MakeFieldValue first tests whether the value already has the stored form, and only otherwise
 * replaces it with the new Variant from ToFieldValue.
 */
#include "platform/memtable/FieldValue.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/util/ColumnValueError.h"
#include "platform/util/TextColumns.h"

namespace {

bool IsText(TFieldType type) {
    return type == TFieldType::ftString || type == TFieldType::ftMemo || type == TFieldType::ftBlob;
}

bool IsEmptyText(const Variant& value) { return value.kind() == Variant::Kind::String && value.AsString().empty(); }

// Text of a field of a declared size is cut to that many characters as a reader sees them
// (LeadingCharacters: a letter with its marks is one); text of no more code points is within it.
Variant ToText(const TFieldDef& field, const Variant& value) {
    std::string text = value.AsString();
    // Cuts only when the code-point count exceeds Size; the resize keeps the byte length of the
    // first Size characters that LeadingCharacters returns.
    if (field.DataType == TFieldType::ftString && field.Size > 0 && Utf8Length(text) > static_cast<size_t>(field.Size))
        text.resize(LeadingCharacters(text, static_cast<size_t>(field.Size)).size());
    return Variant(std::move(text));
}

Variant ToInteger(const TFieldDef& field, const Variant& value) {
    const int64_t number = FieldInteger(field.Name, value);
    // ftInteger is 32-bit here: a value such as 3000000000 reads as int64 but raises
    // EConvertError. An accepted value is still stored as the int64 Variant.
    if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max())
        throw EConvertError("Valor " + IntToStr(number) + " fora dos limites do campo '" + field.Name + "'.");
    return Variant(number);
}

template <class Read>
auto readNaming(const std::string& field, ColumnValueKind kind, const Variant& value, Read read) {
    try {
        return read(value);
    } catch (const EConvertError&) {
        // Any EConvertError from the read is replaced by one whose message ColumnValueError builds
        // from the value's text, the field name and the expected kind.
        throw EConvertError(ColumnValueError(value.AsString(), field, kind));
    }
}

}  // namespace

int64_t FieldInteger(const std::string& field, const Variant& value) {
    return readNaming(field, ColumnValueKind::Integer, value, [](const Variant& v) { return v.AsInt64(); });
}

double FieldNumber(const std::string& field, const Variant& value) {
    return readNaming(field, ColumnValueKind::Number, value, [](const Variant& v) { return v.AsFloat(); });
}

TDateTime FieldDateTime(const std::string& field, const Variant& value) {
    return readNaming(field, ColumnValueKind::Date, value, [](const Variant& v) { return v.AsDateTime(); });
}

void MakeFieldValue(const TFieldDef& field, Variant& value) {
    const Variant::Kind kind = value.kind();
    switch (field.DataType) {
        // ftInteger is not listed, so every ftInteger value goes through ToFieldValue and its
        // 32-bit range check, even an Integer Variant.
        case TFieldType::ftLargeint:
            if (kind == Variant::Kind::Integer) return;
            break;
        case TFieldType::ftFloat:
            if (kind == Variant::Kind::Float) return;
            break;
        case TFieldType::ftString:
            // Mirrors ToText: the text is left alone when the field has no size, has no more code
            // points than Size, or would keep every byte after cutting.
            if (kind == Variant::Kind::String &&
                (field.Size <= 0 || Utf8Length(value.AsString()) <= static_cast<size_t>(field.Size) ||
                 LeadingCharacters(value.AsString(), static_cast<size_t>(field.Size)).size() == value.AsString().size()))
                return;
            break;
        case TFieldType::ftMemo:
        case TFieldType::ftBlob:
            if (kind == Variant::Kind::String) return;
            break;
        default:
            break;
    }
    // A null is kept in place for every field type, matching what ToFieldValue would return.
    if (kind == Variant::Kind::Null) return;
    value = ToFieldValue(field, value);
}

Variant ToFieldValue(const TFieldDef& field, const Variant& value) {
    // For non-text fields, empty text becomes null instead of failing to parse; for example, ''
    // for an ftInteger field gives null.
    if (value.IsNull() || (!IsText(field.DataType) && IsEmptyText(value))) return Variant();
    switch (field.DataType) {
        case TFieldType::ftInteger: return ToInteger(field, value);
        case TFieldType::ftLargeint: return Variant(FieldInteger(field.Name, value));
        case TFieldType::ftFloat: return Variant(FieldNumber(field.Name, value));
        // trunc drops the fraction of the day, so only the date is kept.
        case TFieldType::ftDate: return Variant::FromDate(std::trunc(FieldDateTime(field.Name, value)));
        case TFieldType::ftDateTime: return Variant::FromDate(FieldDateTime(field.Name, value));
        // Boolean conversion is left to AsBoolean, so its errors are not rewritten to name the
        // field.
        case TFieldType::ftBoolean: return Variant(value.AsBoolean());
        case TFieldType::ftString:
        case TFieldType::ftMemo:
        case TFieldType::ftBlob: return ToText(field, value);
    }
    // Reached only for a field type the switch does not list.
    return Variant();
}
