#pragma once

// Texts that the entry-count reports share.

#include <optional>
#include <string>

// The title for a grouping ("1" to "4") and a period text; none for any other grouping.
std::optional<std::string> TituloLancamentos(const std::string& quebra, const std::string& periodo);

// The grouping as the layout names it: "1" "Empresa + Sistema", "2" "Sistema", "3" "Empresa +
// Usuário", "4" "Usuário"; empty for any other text, an empty one included.
std::string TextoAgrupamento(const std::string& quebra);
// The same for a grouping read as a number.
std::string TextoAgrupamento(int quebra);
