/*
 * Formats each row's federal registration. The kind is carried in tipo_ from row to row, so
 * TipoInscr 0 after a row of 1 still formats as CNPJ.
 */
#include "registers/shared/DocumentosInscricao.h"

using Wvbfuncoes_u::TnTipoInscrFederal;

void DefinirTipoInscr(TnTipoInscrFederal& tipo, int tipoInscr) {
    switch (tipoInscr) {
        case 1: tipo = TnTipoInscrFederal::tifCNPJ; break;
        case 2: tipo = TnTipoInscrFederal::tifCPF; break;
        case 3: tipo = TnTipoInscrFederal::tifCEI; break;
        // Leaving tipo untouched here is what carries the kind over from the previous row.
        default: break;
    }
}

TnInscricaoDocto::TnInscricaoDocto(const TnClientDataSet& dados)
    : tipoInscr_(*dados.FieldByName("TipoInscr")),
      inscrFederal_(*dados.FieldByName("InscrFederal")),
      empresa_(*dados.FieldByName("CodigoEmpresa")) {}

std::string TnInscricaoDocto::Formatar(bool comTipo) {
    // The kind must be set before formatting, because FormatarInscrFederal reads tipo_.
    DefinirTipoInscr(tipo_, tipoInscr_.AsInteger());
    return Wvbfuncoes_u::FormatarInscrFederal(tipo_, inscrFederal_.AsString(), empresa_.AsInteger(), comTipo);
}
