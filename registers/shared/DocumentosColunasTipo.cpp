/*
 * Fills the two document-type captions for each row, blank when the key repeats. Each call to
 * Mudou moves the stored key, so it is called once per Imprimir.
 */
#include "registers/shared/DocumentosColunasTipo.h"

TnColunasTipoDocto::TnColunasTipoDocto(const TnClientDataSet& dados)
    : chave_(dados), tipoDocto_(*dados.FieldByName("CodigoTipoDocto")), descrTipoDocto_(*dados.FieldByName("DescrTipoDocto")) {}

void TnColunasTipoDocto::Imprimir(TkpxBaseDll& relatorio) {
    const bool mudou = chave_.Mudou();
    relatorio.RepObjCaptionLiteral("Step_1.Codigotipodocto", mudou ? tipoDocto_.AsString() : "");
    relatorio.RepObjCaptionLiteral("Step_1.Descrtipodocto", mudou ? descrTipoDocto_.AsString() : "");
}
