#pragma once

// Base of the task reports (movement summaries and analytic lists, registers, statements of
// task situations): all of them are at version 1.0.0.0 and take no part in the parameter dialog.

#include <string>

#include "platform/report/Kpxbasedll.h"
#include "platform/util/SysUtils.h"

class TnRelatorioMovimentoTarefa : public TkpxBaseDll {
public:
    using TkpxBaseDll::TkpxBaseDll;
    std::string Versao() override { return "[versao: 1.0.0.0]"; }
    void DoParamChange(TObject*, TkqdParamItem*) override {}
    void DoParamEnter(TObject*, TkqdParamItem*) override {}
    void DoParamExit(TObject*, TkqdParamItem*) override {}

protected:
    // "<texto> <pDataIni> a <pDataFim>", the parameter texts as entered.
    std::string TituloPeriodo(const std::string& texto) const {
        return texto + RepParam("pDataIni") + " a " + RepParam("pDataFim");
    }
};

// A company, establishment or user code as the task reports show it: "0007".
inline std::string CodigoTarefaFormatado(int codigo) { return FormatFloat("0000", codigo); }
