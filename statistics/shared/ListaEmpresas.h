#pragma once

// The companies and establishments of the database, found by company code or by company and
// establishment, for the entry-count reports' company headers.

#include <string>
#include <vector>

#include "platform/data/Nutildb.h"

class TnListaEmpresas {
public:
    TnListaEmpresas();

    // Positions the list on the first row of the key (company, or company and establishment).
    // When the list lacks the key, the names below are empty.
    void Posicionar(const std::vector<Variant>& chave);
    std::string NomeEmpresa() const;
    std::string ApelidoEstab() const;

private:
    Nutildb::TnSQLDataSet lista_;
    int ixNomeEmpresa_;
    int ixApelidoEstab_;
    bool encontrada_ = false;
};
