// A plug-in whose report body raises. The destructor counts itself in the host's print
// parameter "destruicoes", so a test can see that the frame released the object once.

#include "frame/kpxBaseDllReg.h"

class TvLumTesteCorpoFalha : public TkpxBaseDll {
public:
    using TkpxBaseDll::TkpxBaseDll;
    ~TvLumTesteCorpoFalha() override {
        RepParam("destruicoes", IntToStr(StrToIntDef(RepParam("destruicoes"), 0) + 1));
    }
    std::string Versao() override { return "[versao: 0.0.0.1]"; }
    void ImprimirInterno() override { throw EkqdError("falha do corpo do relatório"); }
};

VLUM_REGISTRAR_CLASSE(TvLumTesteCorpoFalha)
