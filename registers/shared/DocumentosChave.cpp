/*
 * Tracks the document key across rows by comparing the current row's three codes with those stored
 * by the previous call to Mudou.
 */
#include "registers/shared/DocumentosChave.h"

TnChaveDocto::TnChaveDocto(const TnClientDataSet& dados)
    : empresa_(*dados.FieldByName("CodigoEmpresa")),
      estab_(*dados.FieldByName("CodigoEstab")),
      tipoDocto_(*dados.FieldByName("CodigoTipoDocto")) {}

bool TnChaveDocto::Mudou() {
    const int empresa = empresa_.AsInteger();
    const int estab = estab_.AsInteger();
    const int tipoDocto = tipoDocto_.AsInteger();
    // The comparison must come before the stores below, which overwrite the previous key.
    const bool mudou = empresa != empresaAnterior_ || estab != estabAnterior_ || tipoDocto != tipoDoctoAnterior_;
    empresaAnterior_ = empresa;
    estabAnterior_ = estab;
    tipoDoctoAnterior_ = tipoDocto;
    return mudou;
}
