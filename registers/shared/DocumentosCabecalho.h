#pragma once

#include <functional>
#include <string>

#include "registers/shared/DocumentosChave.h"

// The heading of the listings by establishment: company and establishment, written on the first
// row of every run of rows of one company, establishment and document type and blanked on the
// others.
class TnCabecalhoEmpresaEstab {
public:
    // Looks up the key columns, NomeEmpresa and ApelidoEstab.
    explicit TnCabecalhoEmpresaEstab(const TnClientDataSet& dados);

    // Writes the heading of the current row through escrever: "0001/0002 <company>/<establishment>"
    // when the key changed, empty text when it repeats. Gives whether the key changed.
    bool Imprimir(const std::function<void(const std::string&)>& escrever);

private:
    TnChaveDocto chave_;
    const TField& empresa_;
    const TField& estab_;
    const TField& nomeEmpresa_;
    const TField& apelidoEstab_;
};

// An establishment within a line: "<code as 0000> <short name>   -   <registration>".
std::string LinhaFilial(const TField& codigoEstab, const TField& apelidoEstab, const std::string& inscricao);
