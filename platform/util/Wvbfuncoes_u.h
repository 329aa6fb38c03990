#pragma once

// Office utilities: period counts, variant reading and federal registration numbers.

#include <string>

#include "platform/util/Api.h"
#include "platform/util/SysUtils.h"
#include "platform/util/Variant.h"

class TkpxReport;

namespace Wvbfuncoes_u {

// Number of periods of a kind from start to end. Kind 3: calendar months from the start
// date's month to the end date's month, both included (15/01/2024 to 02/03/2024 gives 3);
// 0 or less when the end month lies before the start month. Any other kind raises Exception
// "Tipo de período não suportado: <kind>".
VLUM_API int GerarQtdePeriodo(TDateTime start, TDateTime end, int kind);
// Calendar months from the first date's month to the last date's month, both included:
// January to March gives 3, the same month gives 1; 0 or less when last lies in an earlier month.
VLUM_API int MonthsBetween(TDateTime first, TDateTime last);
// The value as a float; fallback for null and for text that is no number (read under the locale).
VLUM_API double VarToFloatDef(const Variant& value, double fallback);

// Kind of an establishment's federal registration. The fourth value stands for a kind that is
// not known (no CNPJ, CPF or CEI given yet).
enum class TnTipoInscrFederal { tifCNPJ, tifCPF, tifCEI, tifDesconhecido };

// The registration number formatted for display. Only the digits of the text count:
// CNPJ 14 digits "00.000.000/0000-00", CPF 11 digits "000.000.000-00", CEI 12 digits
// "00.000.00000/00". A text whose digits do not fit the kind (or of a kind not known) is
// shown trimmed, as stored. With comTipo the kind's name and ": " come first ("CNPJ: ...",
// for a known kind), for numbers shown within a line of text. The kind is read, never
// changed; the company code is accepted as the callers pass it and is not used.
VLUM_API std::string FormatarInscrFederal(TnTipoInscrFederal& tipo, const std::string& inscricao, int codigoEmpresa,
                                          bool comTipo);

// Adds to the report's message list a kind-1 message when the sums of the company's debits and
// credits (all its months of SALDOCONTACTB) differ: "Empresa: 0004 - Os débitos (500,00) e os
// créditos (450,00) dos lançamentos contábeis não conferem."
VLUM_API void VerificarDiferencasLcto(int codigoEmpresa, TkpxReport& report);

}  // namespace Wvbfuncoes_u
