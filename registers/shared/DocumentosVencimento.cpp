/*
 * Reads the three parameter texts of the due-date listings once, leaves their conversion to the
 * first Contem call, and switches the two dates between required and optional as the pDiaEmissao
 * editor changes.
 */
#include "registers/shared/DocumentosVencimento.h"

TnPeriodoVencimento::TnPeriodoVencimento(const TkpxBaseDll& relatorio)
    : dataIni_(relatorio.RepParam("pDataIni")),
      dataFim_(relatorio.RepParam("pDataFim")),
      diaEmissao_(relatorio.RepParam("pDiaEmissao") == "1") {}

bool TnPeriodoVencimento::Contem(TDateTime vencimento) {
    if (!periodo_) periodo_.emplace(StrToDate(dataIni_), StrToDate(dataFim_));
    return periodo_->first <= vencimento && vencimento <= periodo_->second;
}

void ExigirPeriodoVencimento(TkpxBaseDll& relatorio, TkqdParamItem* item) {
    if (!SameText(item->Name(), "pDiaEmissao")) return;
    // The editor's shown text decides, not the stored value.
    const bool exigir = item->Editor().GetDisplayText() == "Não";
    TkqdPowerParam& params = *relatorio.Report()->GetParams();
    params.EdRequiredField("pDataIni", exigir);
    params.EdRequiredField("pDataFim", exigir);
}
