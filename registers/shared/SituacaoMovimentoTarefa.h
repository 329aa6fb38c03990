#pragma once

// The analytic lists' marks: a movement line is marked "X" as done or as not done and counted
// in its group.

#include <string>

#include "platform/report/Kpxbasedll.h"

struct TnContadoresSituacao {
    int Feitas = 0;
    int NaoFeitas = 0;
    void Zerar() { Feitas = NaoFeitas = 0; }
};

// The two marks of a line: captions of layout objects (cleared with "") or print parameters
// (cleared with " ").
struct TnMarcasSituacao {
    std::string Sim;
    std::string Nao;
    bool Legendas;
};

inline const TnMarcasSituacao kMarcasParametros{"pSim", "pNao", false};

void ContarSituacaoTarefa(TkpxBaseDll& relatorio, const TnMarcasSituacao& marcas, bool feita,
                          TnContadoresSituacao& contadores);
