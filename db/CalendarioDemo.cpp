/*
 * Lists the demo year's working days and formats dates as text. A day counts as working unless it
 * is a Saturday, a Sunday or one of the fixed holidays, and DiasUteisDoAno tests every day of
 * kAnoDemo in order.
 */
#include "db/CalendarioDemo.h"

#include <algorithm>
#include <array>
#include <cstdio>

using namespace std::chrono;

namespace {

constexpr std::array kFeriados{
    kAnoDemo / January / 1,   kAnoDemo / March / 3,      kAnoDemo / March / 4,     kAnoDemo / April / 18,
    kAnoDemo / April / 21,    kAnoDemo / May / 1,        kAnoDemo / June / 19,     kAnoDemo / September / 7,
    kAnoDemo / October / 12,  kAnoDemo / November / 2,   kAnoDemo / November / 15, kAnoDemo / November / 20,
    kAnoDemo / December / 25,
};

bool EhDiaUtil(year_month_day data) {
    const weekday dia{sys_days{data}};
    return dia != Saturday && dia != Sunday && std::find(kFeriados.begin(), kFeriados.end(), data) == kFeriados.end();
}

}  // namespace

std::vector<year_month_day> DiasUteisDoAno() {
    std::vector<year_month_day> dias;
    for (sys_days dia{kAnoDemo / January / 1}; dia <= sys_days{kAnoDemo / December / 31}; dia += days{1}) {
        if (EhDiaUtil(dia)) {
            dias.emplace_back(dia);
        }
    }
    return dias;
}

// Gives the year, month and day zero-padded as YYYY-MM-DD, so May 1st, 2025 becomes 2025-05-01.
// The ten characters fit in the sixteen-byte buffer.
std::string DataISO(year_month_day data) {
    std::array<char, 16> texto{};
    std::snprintf(texto.data(), texto.size(), "%04d-%02u-%02u", static_cast<int>(data.year()),
                  static_cast<unsigned>(data.month()), static_cast<unsigned>(data.day()));
    return texto.data();
}
