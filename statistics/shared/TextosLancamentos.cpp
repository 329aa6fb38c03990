#include "statistics/shared/TextosLancamentos.h"

std::optional<std::string> TituloLancamentos(const std::string& quebra, const std::string& periodo) {
    if (quebra == "1") return "Total Lançamentos por Empresa/Módulo/Usuário - " + periodo;
    if (quebra == "2") return "Total Lançamentos por Módulo/Usuário - " + periodo;
    if (quebra == "3") return "Total Lançamentos por Empresa/Usuário/Módulo - " + periodo;
    if (quebra == "4") return "Total Lançamentos por Usuário/Módulo - " + periodo;
    return std::nullopt;
}

std::string TextoAgrupamento(int quebra) {
    switch (quebra) {
        case 1: return "Empresa + Sistema";
        case 2: return "Sistema";
        case 3: return "Empresa + Usuário";
        case 4: return "Usuário";
        default: return "";
    }
}
