#pragma once

#include "platform/memtable/TnClientDataSet.h"

// The key of a document row, company, establishment and document type, against the key of the
// last row whose heading or document-type columns were handled. The previous key starts at
// 0, 0, 0, so a first row whose three codes are 0 counts as a repeat.
class TnChaveDocto {
public:
    // Looks up CodigoEmpresa, CodigoEstab and CodigoTipoDocto (Exception for a missing column).
    explicit TnChaveDocto(const TnClientDataSet& dados);

    // Whether the current row's key differs from the previous one; the row's key becomes the
    // previous one either way.
    bool Mudou();

private:
    const TField& empresa_;
    const TField& estab_;
    const TField& tipoDocto_;
    int empresaAnterior_ = 0;
    int estabAnterior_ = 0;
    int tipoDoctoAnterior_ = 0;
};
