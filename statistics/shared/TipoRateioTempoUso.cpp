/*
 * Reads the office-time apportionment rule from the parameter text. Also gives the query source
 * that names the companies of the equal splits: rule 3 joins EMPRESA to CFGEMPRESAORG, while rules
 * 1 and 2 give every company.
 */
#include "statistics/shared/TipoRateioTempoUso.h"

#include "platform/util/SysUtils.h"

TnTipoRateioTempoUso LerTipoRateioTempoUso(const std::string& texto) {
    switch (StrToIntDef(texto, 1)) {
        case 2: return TnTipoRateioTempoUso::ttrTotalEmpresas;
        case 3: return TnTipoRateioTempoUso::ttrTotalEmpresasMargemLucro;
        default: return TnTipoRateioTempoUso::ttrHorasCadaEmpresa;
    }
}

std::string EmpresasRateioIgual(TnTipoRateioTempoUso tipo) {
    if (tipo == TnTipoRateioTempoUso::ttrTotalEmpresasMargemLucro)
        return " EMPRESA E JOIN CFGEMPRESAORG C ON C.CODIGOEMPRESA = E.CODIGOEMPRESA ";
    return " EMPRESA E ";
}
