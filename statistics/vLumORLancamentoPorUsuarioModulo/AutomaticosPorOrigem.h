#pragma once

// The breakdown of automatic entries by main module and by the origin the entry-count module
// gives for them, printed after each total of the listing (sections 16 and 17, print
// parameters AutomaticoModLeg and AutomaticoModQuant).
//
// The origins table keeps every main module and origin met since the run started, one row
// each, with the counts of the current user, module and company groups and of the report.

#include <memory>
#include <string>

#include "platform/report/Kpxbasedll.h"
#include "statistics/vLumORLancamentoPorUsuarioModulo/ContadoresLancamentos.h"

class TnAutomaticosPorOrigem {
public:
    explicit TnAutomaticosPorOrigem(TkpxBaseDll& relatorio);
    ~TnAutomaticosPorOrigem();

    // Adds automatic entries of a main module (its abbreviation, or empty for a main module
    // without one) and origin to every level.
    void Registrar(const std::string& modulo, const std::string& origem, int quantidade);
    // The level's counts back to 0; the rows stay.
    void Zerar(TnNivel nivel);
    // Each main module with automatic entries in the level's block, then its origins.
    void Imprimir(TnNivel nivel, const TnContadores& contadores);

private:
    void criarTabela();
    void imprimirOrigens(const std::string& modulo, TnNivel nivel);

    TkpxBaseDll& relatorio_;
    std::unique_ptr<TnClientDataSet> origens_;  // created with the first automatic entry
};
