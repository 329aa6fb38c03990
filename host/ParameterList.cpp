/*
 * Builds the text that lists a report definition's parameters: one line per parameter with its
 * kind, whether it is required and its default, followed by an indented line for each of its
 * choices.
 */
#include "host/ParameterList.h"

namespace {

// Integer, Float and Date get their own words; every other kind is listed as texto.
std::string kindName(TkqdParamKind kind) {
    switch (kind) {
        case TkqdParamKind::Integer: return "inteiro";
        case TkqdParamKind::Float: return "número";
        case TkqdParamKind::Date: return "data dd/mm/aaaa";
        default: return "texto";
    }
}

}  // namespace

std::string DescribeParameters(const ReportDefinition& definition) {
    if (definition.Parameters.empty()) return "O relatório " + definition.Name + " não tem parâmetros.\n";
    std::string out;
    for (const ParameterDefinition& p : definition.Parameters) {
        // For example, "mes: Mês (inteiro, obrigatório, padrão 1)", closed by the ")\n" below.
        out += p.Name + ": " + p.Caption + " (" + kindName(p.Kind);
        if (p.Required) out += ", obrigatório";
        if (!p.Default.empty()) out += ", padrão " + p.Default;
        out += ")\n";
        for (const ParameterChoice& choice : p.Choices) out += "  " + choice.Value + " = " + choice.Caption + "\n";
        if (!p.Choices.empty() && p.OtherValuesAccepted) out += "  outros valores também são aceitos\n";
    }
    return out;
}
