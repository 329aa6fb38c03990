/*
 * Builds a caption from a code formatted to four digits and its description, or the prefix plus
 * the no-code text when the code is null.
 */
#include "costs/shared/LegendaCodigo.h"

std::string LegendaCodigo(const std::string& prefixo, const std::string& semCodigo, const TField& codigo,
                          const TField& descricao) {
    if (codigo.IsNull()) return prefixo + semCodigo;
    return prefixo + FormatFloat("0000", codigo.AsFloat()) + " - " + descricao.AsString();
}
