/*
 * Copies one run's report parameters into TnParametrosHorasUsuario, converting each to the type of
 * its field.
 */
#include "ParametrosHorasUsuario.h"

TnParametrosHorasUsuario CarregarParametros(const TkpxBaseDll& relatorio) {
    const TkqdPowerParam& params = *relatorio.Report()->GetParams();
    TnParametrosHorasUsuario p;
    p.CompetInicial = params.Param("pDataIni").GetAsDate();
    p.CompetFinal = params.Param("pDataFim").GetAsDate();
    p.Tipo = params.Param("pTipo").GetAsInteger();
    p.Quebra = params.Param("pQuebra").GetAsInteger();
    p.CodigoEmpresaIncl = params.Param("pCodigoEmpresa").GetAsString();
    p.CodigoUsuarioIncl = params.Param("pCodigoUsuario").GetAsString();
    p.Ordenar = params.Param("pOrdenar").GetAsInteger();
    // pRateioHoras is read as its raw values and mapped by LerTipoRateioTempoUso to one of the
    // apportionment rules.
    p.FormaRateioHoras = LerTipoRateioTempoUso(params.GetValues("pRateioHoras"));
    return p;
}
