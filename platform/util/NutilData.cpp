/*
 * Counts months between two dates through their year * 12 + month numbers: January 2025 is 24301
 * and December 2025 is 24312, which gives 11.
 */
#include <cstdint>

#include "platform/util/Classes.h"
#include "platform/util/Nutil.h"

namespace Nutil {

namespace {

constexpr int kIntervaloMeses = 6;

int64_t Competencia(TDateTime date) { return static_cast<int64_t>(YearOf(date)) * 12 + MonthOf(date); }

}  // namespace

int64_t TimeStampDiff(int interval, TDateTime from, TDateTime to) {
    if (interval != kIntervaloMeses) throw Exception("Intervalo não suportado em TimeStampDiff: " + IntToStr(interval));
    return Competencia(to) - Competencia(from);
}

}  // namespace Nutil
