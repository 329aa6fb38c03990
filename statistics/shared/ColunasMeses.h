#pragma once

// Month columns of the hours listings: one cell per month of the period in the print
// parameters R03 to R14, the average over the months in R15.
//
// A line is an array of N + 1 seconds: elements 0 to N-1 are the months from the start
// competence's month on, element N the average, which grows by v / N whenever v is added to a
// month, so that months without time count in it too.

#include <string>
#include <vector>

#include "platform/report/Kpxbasedll.h"

using TnTemposMeses = std::vector<double>;

// Month names of the headings: the fixed table "Jan" to "Dez", or the locale's short month
// names capitalised. Each report keeps the form it has always shown.
enum class TnNomesMeses { TabelaFixa, Localidade };
std::string NomeMes(TDateTime mes, TnNomesMeses nomes);

// The print parameter of a cell: "R" and its number as two digits.
std::string NomeCelula(int numero);

// Month headings: for each month from competInicial's month while not after competFinal, the
// next cell from R03 on gets its name + "/" + "yy"; the cells left up to R14 are cleared.
void PreencherCabecalhoMeses(TkpxBaseDll& relatorio, TDateTime competInicial, TDateTime competFinal,
                             TnNomesMeses nomes);

// "0:00:00" when the seconds are not positive; otherwise the seconds rounded to whole seconds
// (halves to even) as "%h:%mm:%ss", or "%h:%mm" without seconds.
std::string FormatarTempo(double segundos, bool comSegundos);

// soma += valores, element by element, the average included.
void SomarTemposMeses(TnTemposMeses& soma, const TnTemposMeses& valores);
void ZerarArray(TnTemposMeses& valores);

class TnColunasMeses {
public:
    // The months from competInicial's month to competFinal's month, both included.
    TnColunasMeses(TkpxBaseDll& relatorio, TDateTime competInicial, TDateTime competFinal);

    int NumeroMeses() const { return numeroMeses_; }
    // Position of a month in the period; Exception when the month lies outside it.
    int IndiceMes(int ano, int mes) const;
    TnTemposMeses NovaLinha() const;  // N + 1 zeros
    // Adds v to month indiceMes of the line and v / N to its average.
    void AdicionarTempo(TnTemposMeses& linha, int indiceMes, double valor) const;

    // Headings: R01 the caption of the first column, R03 on "Jan/25", "Fev/25" ... (the
    // locale's short month names, capitalised), R15 "Média"; prints sections 9 and 10, then
    // clears R01 to R15.
    void ImprimirDescrInicial(const std::string& legenda);
    // Months to R03 onwards and the average to R15, then prints section 9. The caller sets
    // R01 (name) and R16 (code) first.
    void ImprimirLinhaMeses(const TnTemposMeses& valores, bool comSegundos);

private:
    TkpxBaseDll& relatorio_;
    TDateTime competInicial_;
    TDateTime competFinal_;
    int numeroMeses_;
};
