#include <cmath>
#include <cstdint>

#include "platform/util/Classes.h"
#include "platform/util/SysUtils.h"

// Rounds to the nearest integer, exact halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
// std::nearbyint rounds that way in the default rounding mode and raises no flag of its own.
int64_t Round(double value) {
    double rounded = std::nearbyint(value);
    // 2^63 is exactly representable; every double below it in magnitude fits in int64_t.
    constexpr double limit = 9223372036854775808.0;
    if (!(rounded >= -limit && rounded < limit)) throw Exception("Operação de ponto flutuante inválida");
    return static_cast<int64_t>(rounded);
}

double SimpleRoundTo(double value, int digits) {
    const double factor = std::pow(10.0, digits);
    return value < 0 ? std::trunc(value / factor - 0.5) * factor : std::trunc(value / factor + 0.5) * factor;
}
