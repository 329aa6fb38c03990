#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

// A small seeded generator (splitmix64) whose sequence is fixed by this code alone, so the demo
// database comes out the same on every machine and library version.
class GeradorAleatorio {
public:
    explicit GeradorAleatorio(uint64_t semente) : estado_(semente) {}

    uint64_t Proximo() {
        uint64_t z = (estado_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // A whole number from minimo to maximo, both included.
    int64_t Entre(int64_t minimo, int64_t maximo) {
        return minimo + static_cast<int64_t>(Proximo() % static_cast<uint64_t>(maximo - minimo + 1));
    }

    // True with the given chance in percent.
    bool Chance(int percentual) { return Entre(1, 100) <= percentual; }

    // Any element of a non-empty list, all equally likely.
    template <typename Lista>
    const auto& Escolher(const Lista& lista) {
        return lista[static_cast<size_t>(Entre(0, static_cast<int64_t>(lista.size()) - 1))];
    }

private:
    uint64_t estado_;
};

// Draws positions 0..n-1 with chances proportional to their weights.
class SorteioPonderado {
public:
    explicit SorteioPonderado(std::span<const int> pesos) {
        int64_t total = 0;
        for (const int peso : pesos) {
            total += peso;
            acumulado_.push_back(total);
        }
    }

    size_t Sortear(GeradorAleatorio& gerador) const {
        const int64_t alvo = gerador.Entre(1, acumulado_.back());
        return static_cast<size_t>(std::lower_bound(acumulado_.begin(), acumulado_.end(), alvo) - acumulado_.begin());
    }

private:
    std::vector<int64_t> acumulado_;
};
