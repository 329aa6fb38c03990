/*
 * Checks a statistics period against the twelve-month limit, counting months with the same
 * GerarQtdePeriodo mode 3 as the month columns.
 */
#include "statistics/shared/LimiteMeses.h"

#include "platform/util/Wvbfuncoes_u.h"

namespace {

constexpr int kMaximoMeses = 12;

}  // namespace

bool ExcedeLimiteMeses(TDateTime competInicial, TDateTime competFinal) {
    return Wvbfuncoes_u::GerarQtdePeriodo(competInicial, competFinal, 3) > kMaximoMeses;
}
