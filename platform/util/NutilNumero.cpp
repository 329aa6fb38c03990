/*
 * Small numeric helpers: division that gives 0 for a zero divisor, decimal rounding done through
 * digit strings, and a Variant-to-int conversion with a fallback.
 */
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/util/Classes.h"
#include "platform/util/DecimalRounding.h"
#include "platform/util/Nutil.h"

namespace Nutil {

double Dividir(double dividend, double divisor) {
    return divisor == 0 ? 0 : dividend / divisor;
}

double RoundValor(double value, int decimals) {
    if (decimals < 0) throw Exception("Número de casas decimais inválido: " + IntToStr(decimals));
    if (!std::isfinite(value)) return value;
    // roundDigits works on the magnitude; its integer and decimal digit strings are joined into
    // text, read back with from_chars, and the sign is then put back.
    const RoundedDigits digits = roundDigits(std::fabs(value), decimals);
    const std::string text = (digits.integer.empty() ? "0" : digits.integer) + "." + digits.decimals;
    double magnitude = 0;
    std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // A zero result gets no sign, so this never returns -0.
    return value < 0 && magnitude != 0 ? -magnitude : magnitude;
}

int VarToIntDef(const Variant& value, int fallback) {
    switch (value.kind()) {
        case Variant::Kind::Null: return fallback;
        case Variant::Kind::String: return StrToIntDef(value.AsString(), fallback);
        default: break;
    }
    // NaN fails this comparison too, so it also gives the fallback.
    if (!(std::fabs(value.AsFloat()) < 1e18)) return fallback;  // also keeps AsInt64 in range
    const int64_t whole = value.AsInt64();
    if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max()) return fallback;
    return static_cast<int>(whole);
}

}  // namespace Nutil
