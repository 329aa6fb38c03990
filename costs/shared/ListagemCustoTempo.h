#pragma once

// The office cost listing that opens the time-cost analysis: the cost table's six listings of
// the competence's fixed and variable costs (by cost account or by office department;
// synthetic, analytic or along the classification tree) written into print parameters and
// bands, under the analysis' own title, with its own total lines and ends.

#include <initializer_list>
#include <optional>
#include <string>

#include "costtable/shared/ListagemTabelaCustos.h"

// The cost table's layout objects and sections as this listing's print parameters and bands:
// "título" RTitulo; "Cabecalho1" to "cabecalho4" RC1 to RC4; "fixovariavel" and "quebra" RD01
// (each also empties RD02); "custosintetico" RD02; "detalhe21" to "detalhe23" and "percentual"
// RD11 to RD14; the total labels RD21 and their amounts RD22. Sections 8 and 9 print band 8,
// 10 band 9, 11 band 11, 12 and 14 band 10, 13 band 12.
struct TnListagemCustoTempo : TnListagemTabelaCustos {
    using TnListagemTabelaCustos::TnListagemTabelaCustos;

    void Legenda(const std::string& objeto, const std::string& texto) override;
    void Imprimir(int secao) override;

    // This listing's own print parameters and bands, written as they are.
    void Param(const std::string& nome, const std::string& texto) { relatorio.RepParam(nome, texto); }
    void Banda(int banda) { relatorio.RepPrintSection(banda); }
    // The underline before a total line: RD21 empty, RD22 24 underscores, band 10.
    void Sublinhado();
    // A total line: RD21 the label, RD22 the amount, then the bands given.
    void Total(const std::string& rotulo, double valor, std::initializer_list<int> bandas);
};

// "Análise de Custos por Tempo " + " - Sintético" (pTipo "2") or " - Analítico" +
// " - Período: " + the competence as "mm/yyyy".
std::string TituloAnaliseCustoTempo(const std::string& pTipo, TDateTime competencia);

// Prints the listing that pQuebraTotDpto, pTipo and pOrdenar choose, as the cost table chooses
// it (an analytic listing's pOrdenar other than "2" or "3" orders by code), and gives the
// fixed cost total F that the time-cost analysis spreads: the fixed block's total, or in the
// analytic listing by department the sum of VALORCUSTO over "cdsDptoFixo". Nothing (and
// nothing printed) when the analytic listing by account ("cdsCustoEscritFixo") or the tree by
// account ("cdsCustoDptoTotalFixo") has no fixed costs: the analysis then ends.
std::optional<double> ImprimirListagemCustoTempo(TnListagemCustoTempo& listagem);
