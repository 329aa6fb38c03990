/*
 * Converts a Variant's held value to each requested type, and orders two Variants. kind() is the
 * std::variant index, so each switch follows the alternatives in Kind's order. Text is read by the
 * platform's parsers, which raise EConvertError on text they cannot read. A date is wrapped in
 * DateValue so that it stays apart from a Float holding the same number. FromDate is the only way
 * to build one.
 */
#include "platform/util/Variant.h"

#include <cmath>

#include "platform/util/Classes.h"

// No constructor takes a TDateTime, so this is the only path to Kind::Date.
Variant Variant::FromDate(TDateTime value) {
    Variant result;
    result.value_ = DateValue{value};
    return result;
}

bool Variant::AsBoolean() const {
    switch (kind()) {
        case Kind::Null: return false;
        case Kind::Boolean: return std::get<bool>(value_);
        case Kind::String: {
            const std::string& text = std::get<std::string>(value_);
            // "True" and "TRUE" match through SameText, "1" and "0" only exactly, and empty text
            // is false; "yes" throws.
            if (SameText(text, "true") || text == "1") return true;
            if (SameText(text, "false") || text == "0" || text.empty()) return false;
            throw EConvertError(QuotedValue(text) + " não é um valor lógico válido");
        }
        // Integer, Float and Date are true when nonzero: 0.5 gives true.
        default: return AsFloat() != 0.0;
    }
}

int64_t Variant::AsInt64() const {
    switch (kind()) {
        case Kind::Null: return 0;
        case Kind::Boolean: return std::get<bool>(value_) ? 1 : 0;
        case Kind::Integer: return std::get<int64_t>(value_);
        case Kind::Float: return Round(std::get<double>(value_));
        // Truncation keeps only the day part of a date-time, so 45000.75 gives 45000.
        case Kind::Date: return static_cast<int64_t>(std::trunc(std::get<DateValue>(value_).value));
        case Kind::String: return StrToInt64(std::get<std::string>(value_));
    }
    // This is reached only if kind() gives a value outside Kind.
    return 0;
}

double Variant::AsFloat() const {
    switch (kind()) {
        case Kind::Null: return 0.0;
        case Kind::Boolean: return std::get<bool>(value_) ? 1.0 : 0.0;
        case Kind::Integer: return static_cast<double>(std::get<int64_t>(value_));
        case Kind::Float: return std::get<double>(value_);
        case Kind::Date: return std::get<DateValue>(value_).value;
        case Kind::String: return StrToFloat(std::get<std::string>(value_));
    }
    return 0.0;
}

TDateTime Variant::AsDateTime() const {
    // Any non-text value is read as a date serial number, so the Integer 45000 gives that day.
    if (kind() != Kind::String) return AsFloat();
    const std::string& text = std::get<std::string>(value_);
    TDateTime value = 0;
    // Empty text gives date 0 instead of a parse error.
    if (text.empty()) return 0;
    // The ISO form is tried first; only then does StrToDate read the text under the locale, and it
    // may throw.
    if (TryISOToDate(text, value)) return value;
    return StrToDate(text);
}

std::string Variant::AsString() const {
    switch (kind()) {
        case Kind::Null: return "";
        case Kind::Boolean: return std::get<bool>(value_) ? "True" : "False";
        case Kind::Integer: return IntToStr(std::get<int64_t>(value_));
        case Kind::Float: return FloatToStr(std::get<double>(value_));
        case Kind::Date: {
            TDateTime value = std::get<DateValue>(value_).value;
            // 45000.0 prints as a date alone, while 45000.5 prints as date and time.
            return value == std::trunc(value) ? DateToStr(value) : DateTimeToStr(value);
        }
        case Kind::String: return std::get<std::string>(value_);
    }
    return "";
}

int Compare(const Variant& a, const Variant& b) {
    using Kind = Variant::Kind;
    Kind ka = a.kind(), kb = b.kind();
    // This gives -1 when only a is null, 1 when only b is null, and 0 when both are.
    if (ka == Kind::Null || kb == Kind::Null) return (ka == Kind::Null ? 0 : 1) - (kb == Kind::Null ? 0 : 1);
    bool textA = ka == Kind::String, textB = kb == Kind::String;
    if (textA && textB) {
        int c = std::get<std::string>(a.value_).compare(std::get<std::string>(b.value_));
        // The std::string compare result is reduced to -1, 0 or 1.
        return (c > 0) - (c < 0);
    }
    if (textA != textB) return textA ? 1 : -1;  // numbers before text
    // Two integers are compared exactly; above 2^53 their double conversions could come out equal.
    if (ka == Kind::Integer && kb == Kind::Integer) {
        int64_t x = std::get<int64_t>(a.value_), y = std::get<int64_t>(b.value_);
        return (x > y) - (x < y);
    }
    // Boolean, Date and Float go through AsFloat, so true equals the Integer 1 and a date equals
    // its serial number.
    double x = a.AsFloat(), y = b.AsFloat();
    return (x > y) - (x < y);
}
