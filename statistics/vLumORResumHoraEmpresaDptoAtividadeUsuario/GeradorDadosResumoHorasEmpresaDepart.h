#pragma once

// The data side of the monthly hours summary: reads the time recorded in a
// period, builds the tree company > department > activity or user, spreads the office's own
// time (company 0) over the client companies by the apportionment rule, drops the companies
// outside the selection and totals every level; on request builds the office block.

#include <memory>
#include <string>
#include <vector>

#include "platform/data/Nutildb.h"
#include "platform/util/SysUtils.h"
#include "statistics/vLumORResumHoraEmpresaDptoAtividadeUsuario/TempoUsoEmpresaDepart.h"

class TnGeradorDadosResumoHorasEmpresaDepart {
public:
    TnGeradorDadosResumoHorasEmpresaDepart();
    ~TnGeradorDadosResumoHorasEmpresaDepart();
    TnGeradorDadosResumoHorasEmpresaDepart(const TnGeradorDadosResumoHorasEmpresaDepart&) = delete;
    TnGeradorDadosResumoHorasEmpresaDepart& operator=(const TnGeradorDadosResumoHorasEmpresaDepart&) = delete;

    TDateTime DataInicial = 0;
    TDateTime DataFinal = 0;
    std::string CodigoEmpresaIncl;  // the user's company selection (inclusion text)
    TnTipoRateioTempoUso TipoRateioHoras = TnTipoRateioTempoUso::ttrHorasCadaEmpresa;
    TnQuebraTempoUso TipoQuebra = TnQuebraTempoUso::tqtEmpresa;
    TnOrdenarTempoUso OrdenarEmpresa = TnOrdenarTempoUso::tusCodigoEmpresa;

    // The listed companies: their own time plus their share of the office's time, with every
    // total and average and TotalizacaoEmpresas. The result belongs to the caller.
    std::unique_ptr<TnDadosResumoHorasEmpresaDepart> Gerar();
    // The office block "Total Escritório" over the given companies (none: an empty result
    // without TotalizacaoEmpresas). The result belongs to the caller.
    std::unique_ptr<TnDadosResumoHorasEmpresaDepart> TotalizarEscritorio(
        const TnListaDona<TnTempoUsoEmpresa>& empresas);

    // The statement of the time query for the fields as they stand (MontarSQL).
    std::string MontarSQL() const;
    // Months of the period: Wvbfuncoes_u.GerarQtdePeriodo(DataInicial, DataFinal, 3).
    int NumeroMeses() const;

private:
    void CarregarDados();
    void AbrirDadosTempoUso();
    void FecharDadosTempoUso();
    void MontarEstrutura();
    void Totalizar(TnDadosResumoHorasEmpresaDepart& resultado) const;
    void TotalizarEmpresas(TnDadosResumoHorasEmpresaDepart& resultado) const;
    void RatearHorasEscritorio();
    int ContarEmpresasRatear() const;
    void ListarEmpresasRateio();
    TnTempoUsoDetalhe& LocalizarDetalheRateio(TnTempoUsoEmpresa& empresa);
    TnTempoUsoDepartamento& LocalizarDepartamentoRateio(TnTempoUsoEmpresa& empresa);
    double CalcularParcelaRateio(const TnTempoUsoEmpresa& empresa, int mes, double segundos) const;
    void FiltrarEmpresas();
    int IndiceMes() const;
    bool ModoAtividade() const { return TipoQuebra == TnQuebraTempoUso::tqtEmpresaDepartAtiv; }
    TnListaDona<TnTempoUsoDetalhe>& ListaDoModo(TnTempoUsoDepartamento& departamento) const;
    TField& CampoCodigoDetalhe() const;
    TField& CampoNomeDetalhe() const;

    // The generator's own fields; the public members above are its properties.
    // During Gerar, CodigoEmpresaIncl is the selection the next query uses (empty for the
    // tree query, "0" for the office query) and the user's selection waits here.
    std::string FCodigoEmpresaInclAux;
    int32_t FNumeroEmpresasRatear = 0;
    std::unique_ptr<TnDadosResumoHorasEmpresaDepart> FDadosResumoHorasEmpresaDepart;
    Nutildb::TnSQLDataSet FCdsDadosTempoUso;
    std::unique_ptr<TnMapDadosTempoUso> FMapDadosTempoUso;  // belongs with FCdsDadosTempoUso
    std::vector<TnTempoUsoEmpresa*> FEmpresasRateio;        // refers to companies of the result
    int FMeses = 0;
};
