#pragma once

#include <string>

#include "platform/report/Kpxbasedll.h"
#include "statistics/shared/RateioHorasUsuario.h"

// The report's parameters for one run.
struct TnParametrosHorasUsuario {
    TDateTime CompetInicial = 0;
    TDateTime CompetFinal = 0;
    int Tipo = 0;     // 1 synthetic, 2 analytic
    int Quebra = 0;   // 1 company then user, 2 user then company
    int Ordenar = 0;  // 0 by code, 1 by name
    std::string CodigoEmpresaIncl;
    std::string CodigoUsuarioIncl;
    TnTipoRateioTempoUso FormaRateioHoras = TnTipoRateioTempoUso::ttrHorasCadaEmpresa;
};

// Reads pDataIni, pDataFim, pTipo, pQuebra, pCodigoEmpresa, pCodigoUsuario, pOrdenar and
// pRateioHoras; a text that is no date or no number raises EConvertError.
TnParametrosHorasUsuario CarregarParametros(const TkpxBaseDll& relatorio);
