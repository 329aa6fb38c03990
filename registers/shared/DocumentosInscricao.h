#pragma once

#include <string>

#include "platform/memtable/TnClientDataSet.h"
#include "platform/util/Wvbfuncoes_u.h"

// The federal registration of the rows. The kind comes from the row's TipoInscr: 1 CNPJ,
// 2 CPF, 3 CEI; any other value keeps the kind of the last row that had one of those, and
// before such a row the kind is not known and the number shows as stored.
class TnInscricaoDocto {
public:
    // Looks up TipoInscr, InscrFederal and CodigoEmpresa.
    explicit TnInscricaoDocto(const TnClientDataSet& dados);

    // Sets the kind from the current row's TipoInscr, then gives its registration formatted
    // (with the kind's name in front when comTipo).
    std::string Formatar(bool comTipo);

private:
    const TField& tipoInscr_;
    const TField& inscrFederal_;
    const TField& empresa_;
    Wvbfuncoes_u::TnTipoInscrFederal tipo_ = Wvbfuncoes_u::TnTipoInscrFederal::tifDesconhecido;
};

// The kind that TipoInscr gives: 1, 2 and 3 set CNPJ, CPF and CEI; any other value leaves it.
void DefinirTipoInscr(Wvbfuncoes_u::TnTipoInscrFederal& tipo, int tipoInscr);
