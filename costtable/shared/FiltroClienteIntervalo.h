#pragma once

// Company filter of an in-memory table from the user's inclusion text.

#include <string>

// The condition that Nutilinclusao::FilterInterval gives for CODIGOEMPRESA, with every
// "between" (any case) turned into ">= " and then every "and" into "and CODIGOEMPRESA <= ", so
// that a range reads as a pair of comparisons. A blank inclusion gives an empty filter.
std::string FiltroClienteIntervalo(const std::string& inclusao);
