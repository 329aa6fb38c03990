#pragma once

// One run of the monthly entry counts: the entry-count module run once per month of the
// period, its rows collected with their month, folded into a print table with one column per
// month (named "mmyyyy") and printed with averages and, optionally, group totals, module
// totals and a grand total.

#include <memory>
#include <string>
#include <vector>

#include "platform/report/Kpxbasedll.h"
#include "statistics/shared/ListaEmpresas.h"
#include "statistics/shared/ModuloApontamento.h"

struct TnOpcoesMensais {
    TDateTime CompetInicial = 0;
    TDateTime CompetFinal = 0;
    std::string QuebraTexto;  // pQuebra as the module receives it
    int Quebra = 0;           // 1 company and establishment, module; 2 module; 3 company and establishment, user, module; 4 user, module
    int Tipo = 0;             // 2 sub-divisions, otherwise main modules
    int Ordenar = 0;          // 1 by name, otherwise by code
    bool EmitirTotais = false;
};

class TnLancamentosMensais {
public:
    // The months of the period: the start date, then the first day of every later month up to
    // the end date.
    TnLancamentosMensais(TkpxBaseDll& relatorio, TnListaEmpresas& empresas, const TnOpcoesMensais& opcoes);
    ~TnLancamentosMensais();

    // Collects the module's rows of every month; false when the host lacks the module.
    bool ProcessarCalculoApontamento();
    void CriarCDSImpressao();
    void TotalizarCDSImpressao();
    void Imprimir();

private:
    // A row of the collected entries as it goes into the print tables.
    struct Linha {
        int modulo;
        std::string descricao;
        size_t mes;
        int valor;
    };

    void ordenarLancamentos();
    size_t indiceDoMes(TDateTime data) const;
    void somarTotalModulo(const Linha& linha);
    void somarImpressao(const Linha& linha, const TnColunasApontamento& campos);
    void imprimirLinhaMeses(const std::vector<int>& valores, const std::string& rotulo);
    void ImprimirTotal();
    void LimparParams();
    std::string MontarValorQuebra() const;
    std::string ordemDeImpressao() const;

    TkpxBaseDll& relatorio_;
    TnListaEmpresas& curEmpresa_;
    const TnOpcoesMensais opcoes_;
    const bool usaEmpresa_;
    std::vector<TDateTime> meses_;
    std::vector<std::string> colunasMes_;
    std::unique_ptr<TnClientDataSet> curLcto_;
    std::unique_ptr<TnClientDataSet> cdsImp_;
    std::unique_ptr<TnClientDataSet> cdsImpTotal_;
    std::vector<int> total_;       // current group, per month
    std::vector<int> totalGeral_;  // whole report, per month
};
