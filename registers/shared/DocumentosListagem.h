#pragma once

// Base of the document listings (documents due, requested and issued): none of them takes part
// in the parameter dialog but the two listings of documents due, which override DoParamChange.

#include "platform/report/Kpxbasedll.h"

class TnListagemDocumentos : public TkpxBaseDll {
public:
    using TkpxBaseDll::TkpxBaseDll;
    void DoParamChange(TObject*, TkqdParamItem*) override {}
    void DoParamEnter(TObject*, TkqdParamItem*) override {}
    void DoParamExit(TObject*, TkqdParamItem*) override {}
};
