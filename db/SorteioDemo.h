#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "db/CadastroDemo.h"
#include "db/GeradorAleatorio.h"

// Draws the companies and activities that the demo movements are recorded against, following
// the weights and habits of the master data.
class SorteioDemo {
public:
    SorteioDemo();

    // A client company served in the month, by its weight.
    int Cliente(GeradorAleatorio& gerador, std::chrono::month mes) const;

    // The company a user works for: the office itself for the user's office share, else a client.
    int EmpresaDoUsuario(GeradorAleatorio& gerador, const UsuarioDemo& usuario, std::chrono::month mes) const;

    // The activity of a user's work for the company, mostly of the user's departments; the
    // office's own work takes the internal activities. Some work goes without activity.
    std::optional<int> AtividadeDoUsuario(GeradorAleatorio& gerador, const UsuarioDemo& usuario, int empresa) const;

    // An activity of the department (of any department when none is given).
    int AtividadeDoDepartamento(GeradorAleatorio& gerador, std::optional<int> departamento) const;

    static std::optional<int> DepartamentoDaAtividade(int atividade);

private:
    std::vector<SorteioPonderado> clientesPorMes_;             // by month - 1
    std::vector<std::vector<int>> atividadesPorDepartamento_;  // by department code
    std::vector<int> atividadesSemDepartamento_;
    std::vector<int> atividadesInternas_;
    std::vector<int> atividadesParaClientes_;
};
