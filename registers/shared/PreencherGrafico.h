#pragma once

// The chart filling of the chart reports: the layout's chart "Gráfico1", whose first series
// takes one point per value the report counts, printed with section 8.

#include <string>
#include <vector>

#include "platform/report/Kpxclass.h"

class TnGraficoRelatorio {
public:
    explicit TnGraficoRelatorio(TkpxReport& relatorio);

    // Before the first point: series 0 cleared, the legend's title lines, its text style (0 the
    // label alone, 1 the value before the label) and the series' value format.
    void Preparar(const std::vector<std::string>& legenda, int estiloTexto, const std::string& formato);
    // A new chart of the same kind: series 0 cleared and the legend's title lines replaced.
    void Reiniciar(const std::vector<std::string>& legenda);
    void Adicionar(double valor, const std::string& rotulo);
    // Adds the value to the point of exactly that label (case counts), or adds a point.
    void Somar(double valor, const std::string& rotulo);
    // Prints section 8, which holds the chart.
    void Imprimir();

private:
    TChartSeries& serie() { return chart_.GetSeries(0); }

    TkpxReport& relatorio_;
    TChart& chart_;
};
