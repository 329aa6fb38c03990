#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "platform/util/Api.h"
#include "platform/util/SysUtils.h"

// A value of a field, a parameter or a bound SQL value: null, boolean, integer,
// float, date/time or text.
class VLUM_API Variant {
public:
    enum class Kind { Null, Boolean, Integer, Float, Date, String };

    Variant() = default;
    Variant(std::nullptr_t) {}
    Variant(bool value) : value_(value) {}
    Variant(int value) : value_(static_cast<int64_t>(value)) {}
    Variant(int64_t value) : value_(value) {}
    Variant(double value) : value_(value) {}
    Variant(std::string value) : value_(std::move(value)) {}
    Variant(const char* value) : value_(std::string(value)) {}
    static Variant FromDate(TDateTime value);

    Kind kind() const { return static_cast<Kind>(value_.index()); }  // alternatives in Kind's order
    bool IsNull() const { return kind() == Kind::Null; }

    // Conversions follow the platform's rules: null reads as false / 0 / 0.0 / "";
    // text converts under the locale and raises EConvertError when it cannot.
    bool AsBoolean() const;
    int64_t AsInt64() const;
    double AsFloat() const;
    TDateTime AsDateTime() const;
    std::string AsString() const;

    // Total order used by indexes: null first, numbers and dates by value, text bytewise.
    friend VLUM_API int Compare(const Variant& a, const Variant& b);
    friend bool operator==(const Variant& a, const Variant& b) { return Compare(a, b) == 0; }

private:
    struct DateValue {
        TDateTime value;
    };
    std::variant<std::monostate, bool, int64_t, double, DateValue, std::string> value_;
};

VLUM_API int Compare(const Variant& a, const Variant& b);
