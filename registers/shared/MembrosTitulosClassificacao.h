#pragma once

// The task reports that print the classification title tree, one descriptor each.

#include "registers/shared/TitulosClassificacao.h"

// Office summary of task movements: print parameters, never rewound.
extern const TnMembroTitulos kTitulosTarefaMovimResumo;
// Register of tasks per company and establishment: print parameters, rewound per establishment.
extern const TnMembroTitulos kTitulosTarefaEstab;
// Task movements per company and establishment: captions, rewound per establishment.
extern const TnMembroTitulos kTitulosTarefaMovimAnalporEmp;
// Task movements per user, company and establishment: rewound per user and per establishment.
extern const TnMembroTitulos kTitulosTarefaMovimentoAnalPorEmpUsuario;
// Summary of task movements per user: rewound per user.
extern const TnMembroTitulos kTitulosTarefaMovimResumoporUsuario;

// How the tree layouts show a task's classification under its titles.
inline std::string ClassificacaoSobTitulos(const std::string& classificacao) { return "   " + classificacao; }
