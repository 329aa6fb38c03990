/*
 * Fills the month columns of the hours listings: headings per month of the period, arrays of
 * seconds per line with a running average, and their printing through the report's R parameters.
 * TnColunasMeses holds the period and its month count N. NovaLinha gives a line, AdicionarTempo
 * adds to it at positions from IndiceMes, and SomarTemposMeses and ZerarArray build and reset
 * totals. ImprimirLinhaMeses prints a line after ImprimirDescrInicial has printed the headings.
 */
#include "statistics/shared/ColunasMeses.h"

#include <array>

#include "platform/util/Nutil.h"
#include "platform/util/Wvbfuncoes_u.h"

namespace {

constexpr std::array<const char*, 12> kMeses{"Jan", "Fev", "Mar", "Abr", "Mai", "Jun",
                                             "Jul", "Ago", "Set", "Out", "Nov", "Dez"};
// The twelve month cells are R03 to R14, and the average is R15.
constexpr int kCelulaPrimeiroMes = 3;
constexpr int kCelulaUltimoMes = 14;
constexpr int kCelulaMedia = 15;

}  // namespace

std::string NomeMes(TDateTime mes, TnNomesMeses nomes) {
    // indice is 0 for January, as kMeses needs.
    const int indice = MonthOf(mes) - 1;
    if (nomes == TnNomesMeses::TabelaFixa) return kMeses[static_cast<size_t>(indice)];
    return Nutil::Capitalize(FormatSettings().ShortMonthNames[indice]);
}

// For example, 3 gives "R03" and 15 gives "R15".
std::string NomeCelula(int numero) { return "R" + FormatFloat("00", numero); }

// From the first day of the start month, so that the end month is never stepped over.
void PreencherCabecalhoMeses(TkpxBaseDll& relatorio, TDateTime competInicial, TDateTime competFinal,
                             TnNomesMeses nomes) {
    int celula = kCelulaPrimeiroMes;
    // Stops at the end month or after R14, whichever comes first, so a period of more than twelve
    // months heads only its first twelve.
    for (TDateTime mes = StartOfTheMonth(competInicial); mes <= competFinal && celula <= kCelulaUltimoMes;
         mes = IncMonth(mes), ++celula)
        relatorio.RepParam(NomeCelula(celula), NomeMes(mes, nomes) + "/" + FormatDateTime("yy", mes));
    // Empties the cells past the last month, so headings from an earlier, longer period do not
    // remain.
    for (; celula <= kCelulaUltimoMes; ++celula) relatorio.RepParam(NomeCelula(celula), "");
}

std::string FormatarTempo(double segundos, bool comSegundos) {
    // Zero and negative times both print as "0:00:00", even when seconds are not wanted.
    if (segundos <= 0) return "0:00:00";
    return Nutil::ConverteSegundoEmHoraStr(static_cast<double>(Round(segundos)), false,
                                           comSegundos ? "%h:%mm:%ss" : "%h:%mm");
}

void SomarTemposMeses(TnTemposMeses& soma, const TnTemposMeses& valores) {
    // Stops at the shorter array, so arrays of different lengths add only their common elements.
    for (size_t i = 0; i < soma.size() && i < valores.size(); ++i) soma[i] += valores[i];
}

void ZerarArray(TnTemposMeses& valores) { valores.assign(valores.size(), 0.0); }

TnColunasMeses::TnColunasMeses(TkpxBaseDll& relatorio, TDateTime competInicial, TDateTime competFinal)
    : relatorio_(relatorio),
      competInicial_(competInicial),
      competFinal_(competFinal),
      numeroMeses_(Wvbfuncoes_u::GerarQtdePeriodo(competInicial, competFinal, 3)) {}

int TnColunasMeses::IndiceMes(int ano, int mes) const {
    // Example for a period starting 11/2024: 12/2024 gives 1, and 02/2025 gives 2 - 11 + 12 = 3.
    // Any year other than the start year adds 12.
    int indice = mes - MonthOf(competInicial_);
    if (ano != YearOf(competInicial_)) indice += 12;
    // An index of N or more would reach the average element or go past the line, so it is rejected
    // like a month before the start.
    if (indice < 0 || indice >= numeroMeses_)
        throw Exception("Competência " + FormatFloat("00", mes) + "/" + IntToStr(ano) +
                        " fora do período do relatório.");
    return indice;
}

TnTemposMeses TnColunasMeses::NovaLinha() const {
    // A negative month count is taken as zero, which gives a one-element line.
    return TnTemposMeses(static_cast<size_t>(std::max(numeroMeses_, 0)) + 1, 0.0);
}

void TnColunasMeses::AdicionarTempo(TnTemposMeses& linha, int indiceMes, double valor) const {
    linha[static_cast<size_t>(indiceMes)] += valor;
    // With N = 3, adding 90 to a month adds 30 to the average, so the average divides by all N
    // months, empty ones included.
    linha[static_cast<size_t>(numeroMeses_)] += valor / numeroMeses_;
}

void TnColunasMeses::ImprimirDescrInicial(const std::string& legenda) {
    relatorio_.RepParam("R16", "");
    relatorio_.RepParam("R01", legenda);
    PreencherCabecalhoMeses(relatorio_, competInicial_, competFinal_, TnNomesMeses::Localidade);
    relatorio_.RepParam(NomeCelula(kCelulaMedia), "Média");
    relatorio_.RepPrintSection(9);
    relatorio_.RepPrintSection(10);
    // Clears R01 to R15 after printing, so the first data line does not inherit heading texts.
    for (int limpar = 1; limpar <= kCelulaMedia; ++limpar) relatorio_.RepParam(NomeCelula(limpar), "");
}

void TnColunasMeses::ImprimirLinhaMeses(const TnTemposMeses& valores, bool comSegundos) {
    // Writes only the first N month cells; the cells after them stay as the headings left them,
    // empty.
    for (int i = 0; i < numeroMeses_; ++i)
        relatorio_.RepParam(NomeCelula(kCelulaPrimeiroMes + i), FormatarTempo(valores[static_cast<size_t>(i)], comSegundos));
    relatorio_.RepParam(NomeCelula(kCelulaMedia), FormatarTempo(valores[static_cast<size_t>(numeroMeses_)], comSegundos));
    relatorio_.RepPrintSection(9);
}
