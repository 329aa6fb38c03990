#pragma once

// The listings of the monthly hours per company and user. Each walks the filtered time table
// once in its index order (CHAVE1;CHAVE2;ANO;MES), apportions every row's seconds as it
// comes (the order drives the users' carries) and prints one line per pair with group totals
// (analytic) or one line per group with a grand total (synthetic).

#include <functional>
#include <string>
#include <vector>

#include "statistics/shared/ColunasMeses.h"
#include "statistics/shared/RateioHorasUsuario.h"

enum class TnQuebraHoras { Empresa = 1, Usuario = 2 };

// A month in which a user recorded office time and no client time.
struct TnTempoSomenteGlobal {
    int CodigoUsuario;
    std::string NomeUsuario;
    int Ano;
    int Mes;
    double Tempo;
};

// The office-only months of the office-time data set in the listing's user order: by name
// (ordenar 1) or by code.
std::vector<TnTempoSomenteGlobal> ListarTempoSomenteGlobal(const TnClientDataSet& tempoGlobal, int ordenar);

class TnListagemHorasUsuario {
public:
    // somenteGlobais: the office-only months that each company's own time shares at its end
    // (the proportional rule listed by company); empty otherwise.
    TnListagemHorasUsuario(TkpxBaseDll& relatorio, TnColunasMeses& colunas, TnClientDataSet& tempoUso,
                           TnRateioHorasUsuario& rateio, TnTemposMeses horasTotaisEmpresas,
                           std::vector<TnTempoSomenteGlobal> somenteGlobais);

    void ListarAnalitico(TnQuebraHoras quebra);
    void ListarSintetico(TnQuebraHoras quebra);

private:
    struct Identificacao {
        int Codigo = 0;
        std::string Nome;
    };
    struct Linha {
        std::string Chave1;
        std::string Chave2;
        Identificacao Empresa;
        Identificacao Usuario;
        int Ano = 0;
        int Mes = 0;
        int64_t TempoUsoMes = 0;
        const Identificacao& Grupo(TnQuebraHoras quebra) const { return quebra == TnQuebraHoras::Empresa ? Empresa : Usuario; }
        const Identificacao& Detalhe(TnQuebraHoras quebra) const { return quebra == TnQuebraHoras::Empresa ? Usuario : Empresa; }
    };
    struct Eventos {
        std::function<void(const Linha&)> NovoGrupo;
        std::function<void(const Linha&)> NovaLinha;
        std::function<void()> FimLinha;
        std::function<void(bool ultimoGrupo)> FimGrupo;
    };

    void Percorrer(const Eventos& eventos);
    Linha LerLinha() const;
    void ImprimirLinha(bool comSegundos);
    void ImprimirTotal(const std::string& legenda);
    void RatearHorasSomenteGlobais();
    void SomarHorasSomenteGlobais();
    double ParcelaSomenteGlobal(const TnTempoSomenteGlobal& global, int indiceMes) const;

    TkpxBaseDll& relatorio_;
    TnColunasMeses& colunas_;
    TnClientDataSet& tempoUso_;
    TnRateioHorasUsuario& rateio_;
    TnTemposMeses horasTotaisEmpresas_;
    std::vector<TnTempoSomenteGlobal> somenteGlobais_;
    TnTemposMeses temposUsoMeses_;  // the line being built
    TnTemposMeses arraySomas_;      // the group's (or the grand) total
    TnTemposMeses temposProprios_;  // the group's own seconds per month, before apportionment
    TField* chave1_;
    TField* chave2_;
    TField* codigoEmpresa_;
    TField* codigoUsuario_;
    TField* nomeEmpresa_;
    TField* nomeUsuario_;
    TField* ano_;
    TField* mes_;
    TField* tempoUsoMes_;
};
