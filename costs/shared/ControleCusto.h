#pragma once

// What the cost controls by module and by company share: their version, their empty part in
// the parameter dialog, the module names they show and the analytic reports' title.

#include <string>

#include "platform/report/Kpxbasedll.h"

class TnControleCusto : public TkpxBaseDll {
public:
    using TkpxBaseDll::TkpxBaseDll;
    std::string Versao() override { return "[versao: 1.0.17.0]"; }
    void DoParamChange(TObject*, TkqdParamItem*) override {}
    void DoParamEnter(TObject*, TkqdParamItem*) override {}
    void DoParamExit(TObject*, TkqdParamItem*) override {}
};

// The display name of a main module, read one position below its number.
std::string NomeModuloControle(int modulo);

// "titulo" := inicio + the competence pCompet as "mm/yyyy" + " - Analítico"; pCompet that is
// no date raises the conversion error.
void TitularControleAnalitico(TkpxBaseDll& relatorio, const std::string& inicio);
