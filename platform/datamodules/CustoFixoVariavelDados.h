#pragma once

// What the cost data module reads from the database for one competence: the cost accounts,
// fixed and variable costs in centavos, entries processed, complexities, recorded time and
// printed pages. Department 0 stands for costs and entries without an office department.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/util/SysUtils.h"

struct TnContaCusto {
    std::string descricao;
    std::string classificacao;
    int tipo = 2;  // 1 group, 2 item
};

struct TnCustoLido {
    int empresa = 0;  // 0 for fixed costs, which belong to the office
    std::string nomeEmpresa;
    int conta = 0;
    int departamento = 0;
    std::string descrDepartamento;
    int64_t centavos = 0;
};

struct TnLancamentosLidos {
    int empresa = 0;
    std::string nomeEmpresa;
    int departamento = 0;
    std::string descrDepartamento;
    int64_t quantidade = 0;
};

struct TnComplexidadeLida {
    int empresa = 0;
    int departamento = 0;
    double complexidade = 0;
};

// Seconds recorded or pages printed for a company, per department when the activity has one.
struct TnUsoLido {
    int empresa = 0;
    std::string nomeEmpresa;
    std::optional<int> departamento;
    std::string descrDepartamento;
    int64_t quantidade = 0;
};

struct TnDadosCustoCompetencia {
    std::map<int, TnContaCusto> contas;
    std::vector<TnCustoLido> fixos;                  // per account and department
    std::vector<TnCustoLido> variaveis;              // per company, account and department
    std::vector<TnLancamentosLidos> lancamentos;     // per company and department
    std::vector<TnComplexidadeLida> complexidades;   // in company and department order
    std::vector<TnUsoLido> tempos;                   // per company and department
    std::vector<TnUsoLido> paginas;                  // per company and department
};

// Origins of the entries to count, as the digits of pDigitImport: "1" automatic, "2" typed,
// "3" imported; a text without any of them counts every origin.
struct TnOrigensLancamento {
    bool automatico = true;
    bool digitado = true;
    bool importado = true;
    static TnOrigensLancamento DoTexto(const std::string& digitos);
};

// Reads the competence (the month of the date) from the open database.
TnDadosCustoCompetencia CarregarDadosCustoCompetencia(TDateTime competencia, const TnOrigensLancamento& origens);
