#pragma once

// Turns what the cost data module read for a competence into its result sets. Every set is
// rebuilt from scratch, so a module can be processed again.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/datamodules/CustoFixoVariavelDados.h"
#include "platform/memtable/TnClientDataSet.h"
#include "platform/util/Nutilinclusao.h"

// The office totals of a competence, written to the module's output parameters.
struct TnTotaisCusto {
    double custoFixo = 0;
    double custoVariavel = 0;
    int64_t lancamentos = 0;
    double valorComplexidadeFixo = 0;
    double valorComplexidadeVariavel = 0;
};

class TnConjuntosCusto {
public:
    // empresas narrows the per-company and complexity sets; the office sets and totals take
    // every company.
    TnConjuntosCusto(const TnDadosCustoCompetencia& dados, Nutilinclusao::TnInclusao empresas);

    // Per account: cdsCustoEscritFixo / cdsCustoEscritVariavel.
    void PreencherContas(TnClientDataSet& fixo, TnClientDataSet& variavel) const;
    // Per department and account: cdsCustoFixo / cdsCustoVariavel.
    void PreencherDepartamentoConta(TnClientDataSet& fixo, TnClientDataSet& variavel) const;
    // The classification tree: items per department, groups for the whole office (department
    // 0): cdsCustoDptoTotalFixo / cdsCustoDptoTotalVariavel.
    void PreencherArvore(TnClientDataSet& fixo, TnClientDataSet& variavel) const;
    // Per department: cdsDptoFixo / cdsDptoVariavel.
    void PreencherDepartamentos(TnClientDataSet& fixo, TnClientDataSet& variavel) const;
    // Cost per entry per department: cdsCustoDptoConModFixo / ...Variavel.
    void PreencherCustoPorLancamento(TnClientDataSet& fixo, TnClientDataSet& variavel) const;
    // The same per company: cdsCustoDptoConModFixoEmp / ...VariavelEmp.
    void PreencherCustoPorLancamentoEmpresa(TnClientDataSet& fixo, TnClientDataSet& variavel) const;
    // Complexity per company and department: cdsEmpresaDptoFixo / cdsEmpresaDptoVariavel.
    void PreencherComplexidades(TnClientDataSet& fixo, TnClientDataSet& variavel) const;
    // Recorded seconds and printed pages per company, per department when porDepartamento.
    void PreencherUso(TnClientDataSet& tempos, TnClientDataSet& paginas, bool porDepartamento) const;

    TnTotaisCusto Totais() const;

private:
    struct Departamento {
        std::string descricao;
        int64_t centavos = 0;
        std::map<int, int64_t> contas;  // centavos per account
    };
    // One company's share of a department's fixed cost.
    struct Parcela {
        int empresa;
        int departamento;
        int64_t lancamentos;  // entries the department processed for the company
        int64_t centavos;
    };
    std::vector<Parcela> ParcelasFixas() const;
    const double* Complexidade(int empresa) const;
    int64_t LancamentosDoDepartamento(int departamento) const;

    const TnDadosCustoCompetencia& dados_;
    Nutilinclusao::TnInclusao empresas_;
    std::vector<TnCustoLido> custosFixos_;      // costs without department spread over the departments
    std::vector<TnCustoLido> custosVariaveis_;
    std::map<int, Departamento> fixos_;      // per department
    std::map<int, Departamento> variaveis_;  // per department
    std::map<std::pair<int, int>, int64_t> lancamentos_;  // per company and department
    std::map<int, int64_t> lancamentosEmpresa_;
    std::map<int, int64_t> lancamentosDepartamento_;
    int64_t totalLancamentos_ = 0;
    std::map<int, std::string> nomesEmpresa_;
    std::map<int, double> complexidadeEmpresa_;  // of the company's first department
    std::vector<Parcela> parcelasFixas_;         // in company order
};
