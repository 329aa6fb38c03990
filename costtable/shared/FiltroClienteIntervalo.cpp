/*
 * Turns the user's inclusion text into a CODIGOEMPRESA filter. FilterInterval builds the
 * condition, and then two case-insensitive replacements rewrite each range as a pair of
 * comparisons.
 */
#include "costtable/shared/FiltroClienteIntervalo.h"

#include "platform/util/Nutilinclusao.h"
#include "platform/util/SysUtils.h"

namespace {

// Replaces every occurrence of palavra, compared ignoring ASCII case.
std::string SubstituirTodos(const std::string& texto, const std::string& palavra, const std::string& novo) {
    const std::string maiusculo = UpperCase(texto);
    const std::string procurado = UpperCase(palavra);
    std::string resultado;
    size_t inicio = 0;
    // Each search resumes just past the previous match, so inserted text is never searched again.
    // Matches come from the upper-cased copy, while the kept pieces come from the original text.
    for (size_t achado = maiusculo.find(procurado); achado != std::string::npos;
         achado = maiusculo.find(procurado, inicio)) {
        resultado += texto.substr(inicio, achado - inicio) + novo;
        inicio = achado + procurado.size();
    }
    return resultado + texto.substr(inicio);
}

}  // namespace

std::string FiltroClienteIntervalo(const std::string& inclusao) {
    const std::string condicao = Nutilinclusao::FilterInterval({"CODIGOEMPRESA"}, inclusao, {1}, false, 2);
    // "between" is replaced first. The "and" closing each range is then rewritten to add the upper
    // comparison on CODIGOEMPRESA.
    return SubstituirTodos(SubstituirTodos(condicao, "between", ">= "), "and", "and CODIGOEMPRESA <= ");
}
