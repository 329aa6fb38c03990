/*
 * Splits an amount of centavos by weights using the largest-remainder method. It works on the
 * amount's magnitude in 128-bit arithmetic and puts the sign back at the end.
 */
#include "platform/datamodules/RateioCentavos.h"

#include <algorithm>
#include <numeric>

std::vector<int64_t> RatearCentavos(int64_t centavos, const std::vector<int64_t>& pesos) {
    const int64_t sinal = centavos < 0 ? -1 : 1;
    const __int128 valor = static_cast<__int128>(centavos) * sinal;
    const __int128 total = std::accumulate(pesos.begin(), pesos.end(), static_cast<__int128>(0));
    std::vector<int64_t> partes;
    std::vector<__int128> restos;
    int64_t distribuido = 0;
    for (const int64_t peso : pesos) {
        const __int128 produto = valor * peso;
        partes.push_back(static_cast<int64_t>(produto / total));
        restos.push_back(produto % total);
        distribuido += partes.back();
    }
    std::vector<size_t> ordem(partes.size());
    std::iota(ordem.begin(), ordem.end(), 0);
    std::stable_sort(ordem.begin(), ordem.end(), [&](size_t a, size_t b) { return restos[a] > restos[b]; });
    // The leftover is always smaller than the number of parts, since each remainder is under one
    // centavo. For example, 100 over weights {1,1,1} gives 33 each with remainder 1, and the
    // single leftover centavo goes to the first part: 34, 33, 33.
    for (int64_t sobra = static_cast<int64_t>(valor) - distribuido, i = 0; sobra > 0; --sobra, ++i)
        ++partes[ordem[static_cast<size_t>(i)]];
    // A negative amount is split as its magnitude and then negated, so -100 over {1,1,1} gives
    // -34, -33, -33.
    for (int64_t& parte : partes) parte *= sinal;
    return partes;
}
