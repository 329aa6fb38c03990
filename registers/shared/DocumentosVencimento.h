#pragma once

#include <optional>
#include <string>

#include "platform/report/Kpxbasedll.h"

// The two listings of documents due: pDiaEmissao "1" lists every document with its issue-day
// columns; any other value lists the documents due from pDataIni to pDataFim, both included.
class TnPeriodoVencimento {
public:
    explicit TnPeriodoVencimento(const TkpxBaseDll& relatorio);

    bool DiaEmissao() const { return diaEmissao_; }
    // Whether a due date lies in the period. The dates are converted at the first call, so a
    // listing without rows converts nothing; EConvertError for a date text that is no date.
    bool Contem(TDateTime vencimento);

private:
    std::string dataIni_;
    std::string dataFim_;
    bool diaEmissao_;
    std::optional<std::pair<TDateTime, TDateTime>> periodo_;
};

// The dialog of the listings of documents due: the two dates are required exactly while the
// editor of pDiaEmissao shows "Não".
void ExigirPeriodoVencimento(TkpxBaseDll& relatorio, TkqdParamItem* item);
