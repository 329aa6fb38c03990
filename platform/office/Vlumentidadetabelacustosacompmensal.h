#pragma once

// Monthly cost per client company as the office cost table shows it: per competence, the cost
// on the company's fixed-plus-variable line of the table's per-company demonstrative, that is
// the company's share of the fixed costs by entries processed plus its variable costs, from the
// cost data module. A month in which no entries were processed has no demonstrative and gives 0
// to every company. The values are always money; Listar is not used.

#include "platform/office/DadosCustoTempoMensal.h"

namespace Vlumentidadetabelacustosacompmensal {

using TnMesCustoTempo = ::TnMesCustoTempo;
using TnCustoTempoEmpresa = ::TnCustoTempoEmpresa;

class VLUM_API TnDadosCustoTempo : public TnDadosCustoTempoMensal {
public:
    TnDadosCustoTempo();
    ~TnDadosCustoTempo() override;

protected:
    TnValoresEmpresas LerValores(const TnPeriodoCustoTempo& periodo) const override;
};

}  // namespace Vlumentidadetabelacustosacompmensal
