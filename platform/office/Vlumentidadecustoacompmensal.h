#pragma once

// Monthly cost and time per client company, from the recorded time and the variable costs.
// With Listar 0 a month's value is the minutes recorded on the company (seconds / 60, not
// rounded); otherwise it is money: that time at each user's cost per hour in force at the end of
// the month, plus the company's variable costs of the month (CUSTOESCRITAPONT). The time of users
// whose name ends in "#Q" (any case) is left out in both.

#include "platform/office/DadosCustoTempoMensal.h"

namespace Vlumentidadecustoacompmensal {

using TnMesCustoTempo = ::TnMesCustoTempo;
using TnCustoTempoEmpresa = ::TnCustoTempoEmpresa;

class VLUM_API TnDadosCustoTempo : public TnDadosCustoTempoMensal {
public:
    TnDadosCustoTempo();
    ~TnDadosCustoTempo() override;

protected:
    TnValoresEmpresas LerValores(const TnPeriodoCustoTempo& periodo) const override;
};

}  // namespace Vlumentidadecustoacompmensal
