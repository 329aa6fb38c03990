#pragma once

// The host's entry-count data module as the entry-count reports run it: created by class
// name, given the period, the grouping and the report's selection, run, and read through its
// result set "nClientDataSet" (columns CodigoEmpresa, CodigoEstab, CodigoUsuario, NomeUsuario,
// CodigoModulo, CodigoServicoEscrit, NomeModulo, QtdadeDigit, QtdadeImport, QtdadeAutom,
// CodigoModuloOrigem).

#include <memory>
#include <string>

#include "platform/datamodules/TnDMPowerParam.h"
#include "platform/report/Kpxbasedll.h"

// A new entry-count module; nullptr when the host does not know the class (nothing to print).
std::unique_ptr<TnDMPowerParam> CriarModuloApontamento();

// Runs the module for the period with the report's pCodigoCfgApont, pDigitImport and the
// inclusion texts pCodigoEmpresa, pCodigoEstab and pCodigoUsuario, and gives its result set,
// which stays the module's. Exception when the module has no result set.
TnClientDataSet& ProcessarModuloApontamento(TnDMPowerParam& modulo, TkpxBaseDll& relatorio, TDateTime dataIni,
                                            TDateTime dataFim, const std::string& quebra);

// The result set's columns, looked up once by name (Exception naming a missing column).
struct TnColunasApontamento {
    explicit TnColunasApontamento(const TnClientDataSet& lancamentos);

    // The current row's entries of every origin: typed + imported + automatic.
    int Total() const;

    TField* empresa;
    TField* estab;
    TField* usuario;
    TField* nomeUsuario;
    TField* modulo;
    TField* servico;
    TField* nomeModulo;
    TField* digitados;
    TField* importados;
    TField* automaticos;
    TField* origem;
};
