#pragma once

// The office cost table's listings of fixed and variable costs (whole office by cost account
// or by office department; synthetic, analytic or along the classification tree), over the
// result sets of the cost data module.

#include <functional>
#include <string>

#include "platform/datamodules/TnDMPowerParam.h"
#include "platform/report/Kpxbasedll.h"

// Progress shared by every walk of a run: each walk starts it again with its set's size.
class TnProgressoTabela {
public:
    explicit TnProgressoTabela(TkpxReport& relatorio) : relatorio_(relatorio) {}
    void Iniciar(int total) {
        feito_ = 0;
        total_ = total;
    }
    void Avancar() { relatorio_.CSLShowProgress(++feito_, total_); }

private:
    TkpxReport& relatorio_;
    int feito_ = 0;
    int total_ = 0;
};

// What the listings share with the rest of a run.
struct TnListagemTabelaCustos {
    TnListagemTabelaCustos(TkpxBaseDll& relatorio, TnDMPowerParam& modulo, std::function<void()> montarTitulo)
        : relatorio(relatorio), modulo(modulo), progresso(*relatorio.Report()), MontarTitulo(std::move(montarTitulo)) {}

    TkpxBaseDll& relatorio;
    TnDMPowerParam& modulo;
    TnProgressoTabela progresso;
    std::function<void()> MontarTitulo;  // sets the listing's title
    double TotalFixoTabela = 0;          // fixed-cost total the listing printed
    double TotalVariavelTabela = 0;      // variable-cost total the listing printed
    int UltimoDpto = 0;                  // office department of the previous line

    TnClientDataSet& Conjunto(const std::string& nome) const;  // a result set of the module
    std::string Parametro(const std::string& nome) const { return relatorio.RepParam(nome); }
    void Legenda(const std::string& objeto, const std::string& texto) { relatorio.RepObjCaption(objeto, texto); }
    void Imprimir(int secao) { relatorio.RepPrintSection(secao); }
    // The column titles of the cost lines.
    void Cabecalhos(const std::string& primeiro, const std::string& segundo, const std::string& terceiro);
    // A grand-total line (section 14).
    void ImprimirTotalGeral(const std::string& rotulo, double total);
};

// Amounts and percentages as the cost table prints them.
std::string ValorTabela(double valor);

// The listings: the whole office by cost account or by office department, each synthetic,
// analytic or along the classification tree.
void ImprimirContasSintetico(TnListagemTabelaCustos& listagem);
void ImprimirContasAnalitico(TnListagemTabelaCustos& listagem);
void ImprimirContasArvore(TnListagemTabelaCustos& listagem);
void ImprimirDepartamentosSintetico(TnListagemTabelaCustos& listagem);
void ImprimirDepartamentosAnalitico(TnListagemTabelaCustos& listagem);
void ImprimirDepartamentosArvore(TnListagemTabelaCustos& listagem);
