#pragma once

// The monthly follow-up per client company: for every company of a data object, one line of
// month values (up to 12 columns a line; a longer period wraps onto further lines of the same
// company), the company's average and fee, then a closing TOTAL line in bold. The month heading
// is printed after the page header of every page. The data object comes loaded through the
// parameter pDados (the decimal text of its handle) or is created and loaded by the report.
//
// Sections: 8 a line of month headings, 9 after the heading lines, 10 a company or TOTAL line;
// 11 and 10 are striped.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/office/DadosCustoTempoMensal.h"
#include "platform/report/Kpxbasedll.h"
#include "platform/report/Kpxutilapp.h"

class TnAcompanhamentoMensal : public TkpxBaseDll {
public:
    explicit TnAcompanhamentoMensal(TkpxReport* report);
    ~TnAcompanhamentoMensal() override;

    std::string Versao() override { return "[versao: 1.1.93.0]"; }
    std::vector<int> CriarListaSectionsParaZebrar() override;
    void ImprimirInterno() override;
    void DoParamChange(TObject*, TkqdParamItem*) override {}
    void DoParamEnter(TObject*, TkqdParamItem*) override {}
    void DoParamExit(TObject*, TkqdParamItem*) override {}

protected:
    // The loaded data object of the plug-in's own data class that a handle names, or nullptr.
    virtual TnDadosCustoTempoMensal* ProcurarDados(int32_t handle) const = 0;
    virtual std::unique_ptr<TnDadosCustoTempoMensal> CriarDados() const = 0;
    // The text of a month value or an average.
    virtual std::string TextoValor(double valor) const = 0;

    TnListarCustoTempo Flistar = kListarMinutos;

private:
    void MontarListaMeses();
    void AjustarColunas();
    void PosicionarColunas(int count, int left, int step);
    void DefinirEsquerdaColuna(int i, int left);
    void DefinirVisivelColuna(int i, bool visible);
    void DefinirEsquerdaLabel(const std::string& name, int left);
    void DefinirVisivelLabel(const std::string& name, bool visible);
    void DoAfterSectionMeses(TObject* sender, int section);
    void ImprimirCabecalhoMeses();
    void ImprimirBlocoEmpresa();
    void ImprimirBlocoTotal();
    void LimparColunas(const char* prefixo);
    void DefinirEstilo(TFontStyles estilo);
    // Moves to the next column after month mes; past the last column, while months remain,
    // prints the line in secao and starts the next one with the labels and columns cleared.
    void AvancarColuna(int& col, int mes, int secao, const char* colunas, std::initializer_list<const char*> rotulos);

    int32_t FDadosParam = 0;
    TnDadosCustoTempoMensal* FListaDados = nullptr;
    TnCustoTempoEmpresa* FDados = nullptr;  // borrowed from FListaDados
    TnMesCustoTempo* FMeses = nullptr;      // borrowed from FDados
    TDateTime FDataInicial = 0;
    TDateTime FDataFinal = 0;
    int FIntervalo = 0;
    bool FImpIndiv = false;
    std::vector<TDateTime> FIntervaloDatas;  // the first day of each month of the period
    std::unique_ptr<TnCabecalhoRelatorio> FCabecalho;
    int FMaxCol = 12;
    std::unique_ptr<TnDadosCustoTempoMensal> FDadosCriados;  // FListaDados when the report loaded it
};

// "00:00" when the minutes truncate to 0 or less, otherwise the whole minutes as "%hh:%mm".
std::string TextoMinutos(double minutos);
// "##,###,##0.00".
std::string TextoDinheiro(double valor);

// The left position of the first month column for a period of n months (n >= 1).
int EsquerdaPrimeiroMes(int n);
