/*
 * Fills and prints the layout's chart. The constructor finds it once, Preparar or Reiniciar resets
 * series 0 and the legend before a chart's points, Adicionar appends one point per value, Somar
 * merges values by label, and Imprimir prints the section holding the chart.
 */
#include "registers/shared/PreencherGrafico.h"

namespace {

constexpr const char* kGrafico = "Gráfico1";
constexpr int kSecaoGrafico = 8;

}  // namespace

TnGraficoRelatorio::TnGraficoRelatorio(TkpxReport& relatorio)
    : relatorio_(relatorio), chart_(relatorio.GraficoByName(kGrafico).Chart()) {}

void TnGraficoRelatorio::Preparar(const std::vector<std::string>& legenda, int estiloTexto, const std::string& formato) {
    Reiniciar(legenda);
    chart_.Legend.SetTextStyle(estiloTexto);
    serie().ValueFormat = formato;
}

void TnGraficoRelatorio::Reiniciar(const std::vector<std::string>& legenda) {
    serie().Clear();
    chart_.Legend.ClearTitle();
    for (const std::string& linha : legenda) chart_.Legend.AddTitleLine(linha);
}

void TnGraficoRelatorio::Adicionar(double valor, const std::string& rotulo) { serie().Add(valor, rotulo, clTeeColor); }

void TnGraficoRelatorio::Somar(double valor, const std::string& rotulo) {
    TChartSeries& pontos = serie();
    const int indice = pontos.IndexOfLabel(rotulo);
    // Somar(2, "A") then Somar(3, "A") leaves one point A at 5.
    if (indice < 0) pontos.Add(valor, rotulo, clTeeColor);
    else pontos.SetYValue(indice, pontos.YValue(indice) + valor);
}

void TnGraficoRelatorio::Imprimir() { relatorio_.RepPrintSection(kSecaoGrafico); }
