#pragma once

// Base of the office-cost listings: all of them are at version 1.0.0.0 and take no part in
// the parameter dialog.

#include "platform/report/Kpxbasedll.h"

class TnListagemCustos : public TkpxBaseDll {
public:
    using TkpxBaseDll::TkpxBaseDll;
    std::string Versao() override { return "[versao: 1.0.0.0]"; }
    void DoParamChange(TObject*, TkqdParamItem*) override {}
    void DoParamEnter(TObject*, TkqdParamItem*) override {}
    void DoParamExit(TObject*, TkqdParamItem*) override {}
};
