#pragma once

// The host's entry-count data module: counts the bookkeeping entries of LANCAMENTOMODULO in a
// period per company, establishment, user, module sub-division and origin.
//
// Inputs (PowerParam): pDataIni, pDataFim (dates); pDigitImport, the origins to count as
// digits ("1" automatic, "2" typed, "3" imported; no digit at all: every origin);
// pInclusionEmpresa, pInclusionEstab, pInclusionUsuario (inclusion texts); pProgresso, the
// address text of the TkpxReport that shows the progress (empty: none); pQuebra and
// pCodigoCfgApont are accepted and change nothing.
//
// Result "nClientDataSet", refilled by every Processar: one row per company, establishment,
// user, sub-division and automatic origin, in company, module, user, establishment and origin
// order; the typed and imported counts (and the automatic ones of no known origin) are on the
// row whose CodigoModuloOrigem is empty.

#include "platform/datamodules/TnDMPowerParam.h"

class VLUM_API TvLumDPCalculoApontamentoModulo : public TnDMPowerParam {
public:
    static constexpr const char* kClasse = "TvLumDPCalculoApontamentoModulo";

    TvLumDPCalculoApontamentoModulo();
    ~TvLumDPCalculoApontamentoModulo() override;
    void Processar() override;

private:
    TnClientDataSet& resultado_;
};
