/*
 * Counts the levels of a dotted classification and builds its tree line. The line's padding
 * depends on CountLevels, so the descriptions land in one column whatever the depth.
 */
#include "costtable/shared/ClassificacaoCusto.h"

#include <algorithm>

#include "platform/util/TextColumns.h"

int CountLevels(const std::string& _ClassifConta) {
    return 1 + static_cast<int>(std::count(_ClassifConta.begin(), _ClassifConta.end(), '.'));
}

std::string RecuoClassificacao(bool grupo, const std::string& classificacao, const std::string& descricao,
                               TnColunaArvore coluna) {
    const bool aEsquerda = coluna == TnColunaArvore::UmaAEsquerda;
    const std::string inicio = grupo ? "S" + std::string(aEsquerda ? 11 : 12, ' ')
                                     : std::string(aEsquerda ? 14 : 15, ' ');
    // For example, "1.02" takes 4 columns on level 2, giving 38 − 4 − 4 = 30 blanks. Negative
    // counts are clamped to none.
    const int espacos = 38 - static_cast<int>(TextColumns(classificacao)) - 2 * CountLevels(classificacao);
    return inicio + classificacao + std::string(static_cast<size_t>(std::max(espacos, 0)), ' ') + descricao;
}
