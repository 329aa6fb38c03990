#pragma once

#include "platform/report/Kpxbasedll.h"
#include "registers/shared/DocumentosChave.h"

// The document-type columns of the listings by document type, Step_1.Codigotipodocto and
// Step_1.Descrtipodocto: the code and description on the first row of every run of rows of one
// company, establishment and document type, blank on the others.
class TnColunasTipoDocto {
public:
    // Looks up the key columns and DescrTipoDocto.
    explicit TnColunasTipoDocto(const TnClientDataSet& dados);

    void Imprimir(TkpxBaseDll& relatorio);

private:
    TnChaveDocto chave_;
    const TField& tipoDocto_;
    const TField& descrTipoDocto_;
};
