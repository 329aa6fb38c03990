#pragma once

// The lines of the per-company demonstrative: what one fixed or variable row of a company
// shows and adds to the company's sums, the company's total lines and the column titles.

#include <cstdint>

#include "costtable/vLumORTabelaCustos/TabelaCustosExecucao.h"

// A profit margin percent held as a fixed-point number with four decimals.
struct TnMargem {
    int64_t decimilesimos = 0;
    double Percentual() const { return static_cast<double>(decimilesimos) / 10000.0; }
    static TnMargem DoValor(double percentual);
};

class TnLinhasEmpresa {
public:
    // Locates the per-company and complexity sets with their columns and works out the
    // complexity factors from the cost table's printed totals.
    explicit TnLinhasEmpresa(TnExecucaoTabelaCustos& execucao);

    TnClientDataSet& Conjunto(TnParteCusto parte) const { return *Parte(parte).conjunto; }
    int Empresa(TnParteCusto parte) const { return Parte(parte).empresa->AsInteger(); }
    std::string NomeEmpresa(TnParteCusto parte) const { return Parte(parte).nomeEmpresa->AsString(); }
    double LancamentoFixo() const { return fixa_.custo->AsFloat(); }  // VALORLANCAMENTO of the fixed row

    // The rounding adjustment that the current fixed row, the last of its set, takes so that
    // the fixed complexity values of all companies add up to the table's fixed total; 0 when
    // its company has no complexity.
    double AjusteDaUltimaLinha() const;
    double AjusteUltimaLinha = 0;

    void ImprimirLinhaDepartamento(TnParteCusto parte, TnMargem margem);
    void AcumularLinhaEmpresa(TnParteCusto parte, TnMargem margem);
    void ImprimirTotalFixoEmpresa();
    void ImprimirTotalVariavelEmpresa();
    void ImprimirTotalFixoVariavel();
    void ImprimirCabecalhoEmpresas(const std::string& Titulo);
    void LimparDetalheEmpresa();
    void LimparDetalheD15();

    // Starts a part (fixed or variable rows) of a company: its cost and entries from 0.
    void IniciarParte() {
        CustoEmpresa = 0;
        LancamentosEmpresa = 0;
    }
    // Starts a company's block: every sum of the company from 0, whatever rows came before
    // it without a block of their own (those of company 0 at the start of a set).
    void IniciarEmpresa() {
        IniciarParte();
        LucroFixo = LucroVariavel = CobrarFixo = CobrarVariavel = ComplexidadeFixo = ComplexidadeVariavel = 0;
        CustoFixoVariavel = 0;
    }

    double CustoEmpresa = 0;
    double LancamentosEmpresa = 0;
    double LucroFixo = 0;
    double LucroVariavel = 0;
    double CobrarFixo = 0;
    double CobrarVariavel = 0;
    double ComplexidadeFixo = 0;
    double ComplexidadeVariavel = 0;
    double CustoFixoVariavel = 0;
    double ComplexidadeAcumulada = 0;

private:
    struct ColunasParte {
        TnClientDataSet* conjunto;
        TField* empresa;
        TField* nomeEmpresa;
        TField* departamento;
        TField* descrDepartamento;
        TField* lancamentos;  // N
        TField* custo;        // C
        TnClientDataSet* complexidades;
        TField* complexidade;
        double fator;
    };
    // The values of the current row of a part.
    struct ValoresLinha {
        double custo;
        double lucro;
        double valorSimples;  // cost plus margin
        bool ponderada;
        double complexidade;
        double peso;  // the complexity, times the factor with pComplexidade "3"
        double valorComplexidade;
        double valorCobrar;
    };

    const ColunasParte& Parte(TnParteCusto parte) const { return parte == TnParteCusto::Fixa ? fixa_ : variavel_; }
    ValoresLinha CalcularValorCobrar(TnParteCusto parte, TnMargem margem) const;
    void Somar(TnParteCusto parte, const ValoresLinha& valores);
    void ImprimirLinha();
    void LimparLancamentosDoTotal();
    void EscreverTotal(double custo, double lucro, double cobrar, bool ponderado, double complexidade);
    void LimparComplexidade();
    void Escrever(const char* secao22, const char* secao23, const std::string& texto);

    TnExecucaoTabelaCustos& execucao_;
    std::string pComplexidade_;
    ColunasParte fixa_;
    ColunasParte variavel_;
};
