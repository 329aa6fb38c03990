#pragma once

// The line blocks of the cost controls over up to twelve competences. A line block holds one
// line per selected kind of entry (typed, automatic, imported) and, with two kinds or more, a
// total line; each line has twelve month cells and a line total (column 13):
//   typed:     layout objects "1" to "12", the total "tParcial";
//   automatic: print parameters "RA1" to "RA13";
//   imported:  print parameters "R1" to "R13";
//   total:     print parameters "T1" to "T13" (sum of the selected kinds).
// Column 1 is the month of pCompetIni, each next column the next month, wrapping after
// December. The first printed kind line carries the block's label, a pair of objects per line.

#include <array>
#include <cstdint>
#include <string>

#include "platform/report/Kpxbasedll.h"

// The main data set's columns, looked up once by name.
struct TnColunasControleSintetico {
    explicit TnColunasControleSintetico(const TnClientDataSet& dados);
    TField* modulo;
    TField* empresa;
    TField* competencia;
    TField* automaticos;
    TField* digitados;
    TField* importados;
};

// Sections of the kind lines of one report; fechamento 0 when it prints no closing line.
struct TnSecoesControleSintetico {
    int digitados;
    int automaticos;
    int importados;
    int total;
    int fechamento;
};

using TnParEtiquetas = std::array<const char*, 2>;

// The label objects of the typed, automatic and imported lines.
struct TnEtiquetasControleSintetico {
    TnParEtiquetas digitados;
    TnParEtiquetas automaticos;
    TnParEtiquetas importados;
};

class TnControleSintetico {
public:
    // Reads the kinds (pDigitImport: "1" automatic, "2" typed, "3" imported, blank all three)
    // and the period; EkqdError "Limite máximo de meses excedido" when it spans more than
    // twelve competences, the conversion error when a date is none. Then clears the cells and
    // writes the month headings "e1" to "e12" and "titulo" := inicioTitulo + first and last
    // competence + " - Sintético".
    TnControleSintetico(TkpxBaseDll& relatorio, const TnSecoesControleSintetico& secoes,
                        const TnEtiquetasControleSintetico& etiquetas, const std::string& inicioTitulo);

    // Clears the six label objects, then gives the pair of the first printed kind line the texts,
    // shown as they stand.
    void Rotular(const std::string& primeiro, const std::string& segundo);
    // The same with two field references ("[Step_1.Column]"), each showing its column of the row
    // the line prints with.
    void RotularReferencias(const std::string& primeira, const std::string& segunda);
    // The column of a month: looked for from column desde to 12, else among all twelve.
    int ColunaDoMes(int mes, int desde) const;
    // The row's counts into the cells of the column; gives the row's sum of the selected kinds.
    int64_t Lancar(int coluna, const TnColunasControleSintetico& colunas);
    // The line's sum of the selected kinds so far.
    int64_t SomaSelecionada() const;
    // Writes the line totals, prints the kind lines, clears the cells and starts the sums again.
    void TerminarLinha();
    void LimparCelulas();

private:
    using TnEscritaLegenda = void (TkpxBaseDll::*)(const std::string&, const std::string&);
    void rotular(const std::string& primeiro, const std::string& segundo, TnEscritaLegenda escrever);

    TkpxBaseDll& relatorio_;
    TnSecoesControleSintetico secoes_;
    TnEtiquetasControleSintetico etiquetas_;
    bool automaticos_;
    bool digitados_;
    bool importados_;
    int primeiroMes_ = 1;
    int64_t somaAutomaticos_ = 0;
    int64_t somaDigitados_ = 0;
    int64_t somaImportados_ = 0;
};
