#pragma once

// The host's cost data module: the office's fixed and variable costs of a competence, by
// account, department and classification tree, the cost per entry processed per department
// and each client company's share of them, the complexity weights, and the time recorded and
// pages printed per company.
//
// Inputs (PowerParam): pCompet (a date of the competence month); pCodigoEmpresa (inclusion
// text: narrows the per-company and complexity sets, never the office sets and totals);
// pDigitImport (origins of the entries that count: digits "1" automatic, "2" typed,
// "3" imported; none of them: every origin); pQuebra ("2": hours and pages per company and
// department, otherwise per company). pQuebraTotDpto, pDemonstrar, pTipo, pOrdenar and
// pReport are accepted and change nothing; pComplexidade is echoed.
//
// Outputs after Processar: the result sets (FindComponent) and the parameters pTotalCustoFixo,
// pTotalCustoVariavel, pTotalLancamento, pTotalValorComplexidadeFixo,
// pTotalValorComplexidadeVariavel (numbers as FloatToStr writes them under the locale), and
// cdsTempoUso / cdsImpressaoRelat, the address texts of the hours and pages sets.

#include <memory>

#include "platform/datamodules/TnDMPowerParam.h"
#include "platform/util/Handles.h"

class VLUM_API TvLumDPCustoFixoCustoVariavel : public TnDMPowerParam {
public:
    static constexpr const char* kClasse = "TvLumDPCustoFixoCustoVariavel";

    TvLumDPCustoFixoCustoVariavel();
    ~TvLumDPCustoFixoCustoVariavel() override;
    void Processar() override;

private:
    TnClientDataSet& tempoUso_;
    TnClientDataSet& impressaoRelat_;
    TnHandleRegistrado enderecoTempoUso_;
    TnHandleRegistrado enderecoImpressaoRelat_;
};
