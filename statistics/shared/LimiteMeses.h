#pragma once

// The monthly statistics cover at most twelve competences.

#include "platform/util/SysUtils.h"

inline constexpr const char* kMensagemLimiteMeses = "Limite máximo de meses excedido. (máximo 12 meses)";

// True when the months from competInicial's month to competFinal's month, both counted, are
// more than twelve.
bool ExcedeLimiteMeses(TDateTime competInicial, TDateTime competFinal);
