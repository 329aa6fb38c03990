/*
 * Turns the grouping code of the entry-count reports into text: a title with the period appended,
 * or the grouping's name as the layout shows it. Only the exact texts "1" to "4" match. Any other
 * text, padded or empty, gives no title and an empty name.
 */
#include "statistics/shared/TextosLancamentos.h"

#include "platform/util/SysUtils.h"

std::optional<std::string> TituloLancamentos(const std::string& quebra, const std::string& periodo) {
    if (quebra == "1") return "Total Lançamentos por Empresa/Módulo/Usuário - " + periodo;
    if (quebra == "2") return "Total Lançamentos por Módulo/Usuário - " + periodo;
    if (quebra == "3") return "Total Lançamentos por Empresa/Usuário/Módulo - " + periodo;
    if (quebra == "4") return "Total Lançamentos por Usuário/Módulo - " + periodo;
    return std::nullopt;
}

std::string TextoAgrupamento(const std::string& quebra) {
    if (quebra == "1") return "Empresa + Sistema";
    if (quebra == "2") return "Sistema";
    if (quebra == "3") return "Empresa + Usuário";
    if (quebra == "4") return "Usuário";
    return "";
}

// The number goes through IntToStr, so 0, a negative number or 5 gives an empty name, like any
// unknown text.
std::string TextoAgrupamento(int quebra) { return TextoAgrupamento(IntToStr(quebra)); }
