/*
 * Draws, from the demo master data, the client company and activity that each demo movement is
 * booked against. The constructor precomputes one weighted draw per month and groups the activity
 * codes by department, by lack of department, and by internal or client use. The draw methods then
 * only pick from these lists with the caller's generator, so the results depend on the generator's
 * state and on the order of calls.
 */
#include "db/SorteioDemo.h"

#include <algorithm>

using namespace std::chrono;

SorteioDemo::SorteioDemo() {
    for (unsigned m = 1; m <= 12; ++m) {
        std::vector<int> pesos;
        for (const auto& empresa : kEmpresasDemo) {
            // A company weighs zero before its start month, so it cannot be drawn then; a company
            // starting in month 3 is left out of the draws for months 1 and 2.
            pesos.push_back(empresa.inicio <= month{m} ? empresa.peso : 0);
        }
        clientesPorMes_.emplace_back(pesos);
    }
    for (const auto& atividade : kAtividadesDemo) {
        if (atividade.departamento) {
            const auto departamento = static_cast<size_t>(*atividade.departamento);
            // The list grows so the department code can serve as an index; codes with no
            // activities keep empty lists.
            atividadesPorDepartamento_.resize(std::max(atividadesPorDepartamento_.size(), departamento + 1));
            atividadesPorDepartamento_[departamento].push_back(atividade.codigo);
        } else {
            atividadesSemDepartamento_.push_back(atividade.codigo);
        }
        (atividade.interna ? atividadesInternas_ : atividadesParaClientes_).push_back(atividade.codigo);
    }
}

int SorteioDemo::Cliente(GeradorAleatorio& gerador, month mes) const {
    return kEmpresasDemo[clientesPorMes_[static_cast<unsigned>(mes) - 1].Sortear(gerador)].codigo;
}

int SorteioDemo::EmpresaDoUsuario(GeradorAleatorio& gerador, const UsuarioDemo& usuario, month mes) const {
    return gerador.Chance(usuario.percentualEscritorio) ? kCodigoEscritorio : Cliente(gerador, mes);
}

std::optional<int> SorteioDemo::AtividadeDoUsuario(GeradorAleatorio& gerador, const UsuarioDemo& usuario,
                                                   int empresa) const {
    if (empresa == kCodigoEscritorio) {
        // Office work goes without activity one time in five; otherwise it takes an internal
        // activity.
        return gerador.Chance(20) ? std::nullopt : std::optional(gerador.Escolher(atividadesInternas_));
    }
    // Out of 100: 1-4 gives no activity, 5-7 one without department, 8-13 any client activity,
    // 14-83 the main department (70%) and 84-100 the secondary one (17%).
    const auto sorteio = gerador.Entre(1, 100);
    if (sorteio <= 4) {
        return std::nullopt;
    }
    if (sorteio <= 7) {
        return gerador.Escolher(atividadesSemDepartamento_);
    }
    if (sorteio <= 13) {
        return gerador.Escolher(atividadesParaClientes_);
    }
    return AtividadeDoDepartamento(gerador, sorteio <= 83 ? usuario.departamento : usuario.departamentoSecundario);
}

int SorteioDemo::AtividadeDoDepartamento(GeradorAleatorio& gerador, std::optional<int> departamento) const {
    return departamento ? gerador.Escolher(atividadesPorDepartamento_[static_cast<size_t>(*departamento)])
                        : gerador.Escolher(atividadesParaClientes_);
}

std::optional<int> SorteioDemo::DepartamentoDaAtividade(int atividade) {
    const auto encontrada = std::find_if(kAtividadesDemo.begin(), kAtividadesDemo.end(),
                                         [&](const auto& a) { return a.codigo == atividade; });
    return encontrada->departamento;
}
