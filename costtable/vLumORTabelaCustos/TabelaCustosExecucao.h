#pragma once

// The state of one run of the office cost table, shared by its listings and demonstratives.

#include <cstdint>
#include <string>

#include "costtable/shared/ListagemTabelaCustos.h"

enum class TnParteCusto { Fixa, Variavel };

// A hours or printed-pages set of the cost module with its columns, looked up once.
struct TnConjuntoUso {
    TnClientDataSet* dados = nullptr;
    TField* empresa = nullptr;
    TField* nomeEmpresa = nullptr;
    TField* departamento = nullptr;  // with pQuebra "2" only
    TField* descrDepartamento = nullptr;
    TField* quantidade = nullptr;    // TEMPOUSO (seconds) or QTDEPAGINA
};

struct TnExecucaoTabelaCustos : TnListagemTabelaCustos {
    TnExecucaoTabelaCustos(TkpxBaseDll& relatorio, TnDMPowerParam& modulo, bool& acabou,
                           std::function<void()> montarTitulo)
        : TnListagemTabelaCustos(relatorio, modulo, std::move(montarTitulo)), FAcabou(acabou) {}

    bool& FAcabou;              // the report's flag: the demonstratives have started
    std::string filtroEmpresa;  // pCodigoEmpresa, trimmed
    TnConjuntoUso cdsTempoUso;  // located only with pDemonstrar "1" and pQuebra "1" or "2"
    TnConjuntoUso cdsImpressaoRelat;
    int EmpresaAtual = 0;
    int64_t TempoEmpresa = 0;
    int FolhasEmpresa = 0;
    int64_t TempoGeral = 0;
    int FolhasGeral = 0;
    double SomaLancamentoFixo = 0;  // VALORLANCAMENTO over the per-company fixed set

    bool Quebra(const char* valor) const { return Parametro("pQuebra") == valor; }
    bool Demonstrar() const { return Parametro("pDemonstrar") == "1"; }
};

// The module-control demonstratives: cost per entry processed per department.
void ImprimirDemonstrativoControleModulo(TnExecucaoTabelaCustos& execucao);

// The per-company demonstrative: costs, margins, complexity and amounts to charge.
void ImprimirDemonstrativoEmpresas(TnExecucaoTabelaCustos& execucao);

// Hours and printed pages of execucao.EmpresaAtual: per department, or as one line each
// (comTotal adds the lines of all companies).
void ImprimirTempoUsoEmpresa(TnExecucaoTabelaCustos& execucao);
void ImprimirFolhasEmpresa(TnExecucaoTabelaCustos& execucao);
void ImprimirTempoUsoTotal(TnExecucaoTabelaCustos& execucao, bool comTotal);
void ImprimirFolhasTotal(TnExecucaoTabelaCustos& execucao, bool comTotal);

// Hours and pages per company when the per-company demonstrative had no cost data.
void ImprimirTempoUsoFolhas(TnExecucaoTabelaCustos& execucao);
