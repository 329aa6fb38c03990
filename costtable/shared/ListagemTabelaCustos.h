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

// What the listings share with the rest of a run. They write the cost table's layout objects
// and print its sections through Legenda and Imprimir; a report that prints the same listings
// into print parameters and bands of its own overrides the two.
struct TnListagemTabelaCustos {
    TnListagemTabelaCustos(TkpxBaseDll& relatorio, TnDMPowerParam& modulo, std::function<void()> montarTitulo)
        : relatorio(relatorio), modulo(modulo), progresso(*relatorio.Report()), MontarTitulo(std::move(montarTitulo)) {}
    virtual ~TnListagemTabelaCustos() = default;

    TkpxBaseDll& relatorio;
    TnDMPowerParam& modulo;
    TnProgressoTabela progresso;
    std::function<void()> MontarTitulo;  // sets the listing's title
    double TotalFixoTabela = 0;          // fixed-cost total the listing printed
    double TotalVariavelTabela = 0;      // variable-cost total the listing printed
    int UltimoDpto = 0;                  // office department of the previous line

    TnClientDataSet& Conjunto(const std::string& nome) const;  // a result set of the module
    std::string Parametro(const std::string& nome) const { return relatorio.RepParam(nome); }
    // The listings' texts hold descriptions read from the data: shown as they stand.
    virtual void Legenda(const std::string& objeto, const std::string& texto) {
        relatorio.RepObjCaptionLiteral(objeto, texto);
    }
    virtual void Imprimir(int secao) { relatorio.RepPrintSection(secao); }
    // The column titles of the cost lines.
    void Cabecalhos(const std::string& primeiro, const std::string& segundo, const std::string& terceiro);
    // A grand-total line (section 14).
    void ImprimirTotalGeral(const std::string& rotulo, double total);
};

// Amounts and percentages as the cost table prints them.
std::string ValorTabela(double valor);

// The module's total that percentages divide by (pTotalCustoFixo, pTotalCustoVariavel), read
// from its text when the first percentage is computed: a text that is no number raises then.
class TnBasePercentual {
public:
    TnBasePercentual(const TnDMPowerParam& modulo, const char* parametro) : modulo_(modulo), parametro_(parametro) {}
    // valor / the total x 100 (through Nutil::Dividir) as ValorTabela writes it.
    std::string Percentual(double valor);

private:
    const TnDMPowerParam& modulo_;
    const char* parametro_;
    bool lida_ = false;
    double base_ = 0;
};

// The listings: the whole office by cost account or by office department, each synthetic,
// analytic or along the classification tree.
void ImprimirContasSintetico(TnListagemTabelaCustos& listagem);
void ImprimirContasAnalitico(TnListagemTabelaCustos& listagem);
void ImprimirContasArvore(TnListagemTabelaCustos& listagem);
void ImprimirDepartamentosSintetico(TnListagemTabelaCustos& listagem);
void ImprimirDepartamentosAnalitico(TnListagemTabelaCustos& listagem);
void ImprimirDepartamentosArvore(TnListagemTabelaCustos& listagem);

// One block of the tree listing by department, fixed ("cdsCustoDptoTotalFixo") or variable
// ("cdsCustoDptoTotalVariavel", its lines one column further left): block title (section 8),
// department headers (9) after section 13 for the first and 11 for the later ones, group and
// item lines of amount above 0 (10), and the block end (11); the block's total, which it does
// not print. The percentage base is the amount of the latest level-1 row and carries over from
// one department and block to the next.
double ImprimirBlocoDepartamentosArvore(TnListagemTabelaCustos& listagem, bool variavel, double& basePercentual);
