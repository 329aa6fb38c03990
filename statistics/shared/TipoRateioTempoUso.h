#pragma once

// How the office's own time (recorded under company 0) is shared among the client companies:
// the report parameter pRateioHoras. The hours reports compute the shares each in their own
// form (per month over all users, or per user with the fractions of a second carried); the rule
// and the companies of the equal splits are the same for all of them.

#include <string>

enum class TnTipoRateioTempoUso {
    ttrHorasCadaEmpresa,          // 1: in proportion to the time recorded on each company
    ttrTotalEmpresas,             // 2: equally over every company of EMPRESA
    ttrTotalEmpresasMargemLucro,  // 3: equally over the companies with a CFGEMPRESAORG row
};

// The rule from pRateioHoras' text: an empty text, no number or a number other than 1, 2 and 3
// reads as 1.
TnTipoRateioTempoUso LerTipoRateioTempoUso(const std::string& texto);

// The companies among which rules 2 and 3 split the office's time, as the source of a query
// ("from" + it) with the company table named E: every company, or those with a CFGEMPRESAORG row.
std::string EmpresasRateioIgual(TnTipoRateioTempoUso tipo);
