// The per-company demonstrative: a first pass over the companies with fixed costs, each
// followed by its variable costs, then a second pass over the companies with variable costs
// only.

#include <map>
#include <set>

#include "costtable/vLumORTabelaCustos/LinhasEmpresa.h"
#include "costtable/vLumORTabelaCustos/TextosTabelaCustos.h"
#include "platform/data/nDMSQLDataSet.h"
#include "platform/util/SysUtils.h"
#include "platform/util/Wvbfuncoes_u.h"

namespace {

// Prints the per-company demonstrative in two passes over the fixed and variable sets, ordered by
// company and department. The first pass follows each company's fixed rows with its variable rows
// and records the company. The second pass prints only the companies not recorded.
class TnDemonstrativoEmpresas {
public:
    // porDepartamento_ is true when the report's Quebra is "2". The two set references come from
    // linhas_.
    explicit TnDemonstrativoEmpresas(TnExecucaoTabelaCustos& execucao)
        : execucao_(execucao), linhas_(execucao), fixa_(linhas_.Conjunto(TnParteCusto::Fixa)),
          variavel_(linhas_.Conjunto(TnParteCusto::Variavel)), porDepartamento_(execucao.Quebra("2")) {}

    void Imprimir();

private:
    void SomarValorLancamento();
    TnMargem Margem(int empresa);
    void Linha(TnParteCusto parte, TnMargem margem);
    void AbrirEmpresa();
    void FecharEmpresa();
    void FecharUltimaEmpresa();
    void ImprimirVariaveisDaEmpresa(int empresa, TnMargem margem, bool mostrarProgresso);
    void ImprimirTituloVariaveis();
    void SegundaPassagem();
    void FecharEmpresaSegundaPassagem();
    void ImprimirTotaisVariaveis(bool somarAoFixo);
    void ImprimirTempoUsoFolhasEmpresa(bool comTotal);

    TnExecucaoTabelaCustos& execucao_;
    TnLinhasEmpresa linhas_;
    TnClientDataSet& fixa_;
    TnClientDataSet& variavel_;
    const bool porDepartamento_;
    std::set<int> EmpresasListadas;  // companies whose variable rows the first pass printed
    // Cache of margins by company, so each company is queried once.
    std::map<int, TnMargem> margens_;
    // MargemEmpresa belongs to the current fixed row's company; MargemAnterior belongs to the
    // previous row's company, which is still open when a company change is detected.
    TnMargem MargemEmpresa;
    TnMargem MargemAnterior;
};

void TnDemonstrativoEmpresas::SomarValorLancamento() {
    // Adds to SomaLancamentoFixo from the cursor's position, without resetting it, then rewinds,
    // so a caller must position the set at its first row first.
    for (; !fixa_.Eof(); fixa_.Next()) execucao_.SomaLancamentoFixo += linhas_.LancamentoFixo();
    fixa_.First();
}

// The company's profit margin percent; 0 when it has no configuration or no margin in it.
// Each company is read once.
TnMargem TnDemonstrativoEmpresas::Margem(int empresa) {
    const auto lida = margens_.find(empresa);
    if (lida != margens_.end()) return lida->second;
    const Variant valor = nDMSQLDataSet::PegarValorCampo("CFGEMPRESAORG", "MargemLucro", "CodigoEmpresa = " + IntToStr(empresa));
    // A missing or non-numeric margin becomes 0 through VarToFloatDef; the result is cached either
    // way.
    return margens_[empresa] = TnMargem::DoValor(Wvbfuncoes_u::VarToFloatDef(valor, 0));
}

void TnDemonstrativoEmpresas::Linha(TnParteCusto parte, TnMargem margem) {
    // By department, each row prints its own line; otherwise rows are accumulated into one company
    // line.
    if (porDepartamento_) linhas_.ImprimirLinhaDepartamento(parte, margem);
    else linhas_.AcumularLinhaEmpresa(parte, margem);
}

void TnDemonstrativoEmpresas::Imprimir() {
    linhas_.LimparDetalheEmpresa();
    linhas_.LimparDetalheD15();
    fixa_.SetIndexFieldNames("CODIGOEMPRESA;CODIGODPTOESCRIT");
    variavel_.SetIndexFieldNames("CODIGOEMPRESA;CODIGODPTOESCRIT");
    fixa_.First();
    variavel_.First();
    execucao_.Imprimir(13);
    execucao_.Legenda("demonstrativo", "DEMONSTRATIVO CUSTOS POR EMPRESA");
    execucao_.Imprimir(19);
    execucao_.Imprimir(13);
    SomarValorLancamento();
    // Nothing past the headings prints when both sets are empty or the fixed entries add up to
    // exactly 0, even if variable rows exist.
    if ((fixa_.IsEmpty() && variavel_.IsEmpty()) || execucao_.SomaLancamentoFixo == 0) return;

    execucao_.EmpresaAtual = 0;
    execucao_.UltimoDpto = 0;
    execucao_.TempoEmpresa = 0;
    execucao_.TempoGeral = 0;
    for (const char* titulo : {"D72", "D73", "D74"}) execucao_.Legenda(titulo, "");
    for (fixa_.First(); !fixa_.Eof(); fixa_.Next()) {
        // Peeks one row ahead to learn whether the current row is the last, then steps back unless
        // the end was reached.
        fixa_.Next();
        const bool ultima = fixa_.Eof();
        if (!ultima) fixa_.Prior();
        // The last fixed row takes AjusteDaUltimaLinha only when no company filter is set; every
        // other row takes 0.
        linhas_.AjusteUltimaLinha = ultima && execucao_.filtroEmpresa.empty() ? linhas_.AjusteDaUltimaLinha() : 0.0;
        // The margin shifts before the company check, so a company that is being closed uses
        // MargemAnterior.
        MargemAnterior = MargemEmpresa;
        MargemEmpresa = Margem(linhas_.Empresa(TnParteCusto::Fixa));
        // A row of the open company is printed as it comes. A new company closes the open one
        // (EmpresaAtual 0 means none is open) and opens itself with this row.
        if (linhas_.Empresa(TnParteCusto::Fixa) == execucao_.EmpresaAtual) {
            Linha(TnParteCusto::Fixa, MargemEmpresa);
        } else {
            execucao_.UltimoDpto = 0;
            if (execucao_.EmpresaAtual != 0) FecharEmpresa();
            AbrirEmpresa();
        }
        execucao_.EmpresaAtual = linhas_.Empresa(TnParteCusto::Fixa);
    }
    FecharUltimaEmpresa();
    SegundaPassagem();
}

// The heading and first fixed row of the company of the current fixed row.
void TnDemonstrativoEmpresas::AbrirEmpresa() {
    // Section 11 separates this company from the previous one; the first company gets no
    // separator.
    if (execucao_.EmpresaAtual != 0) execucao_.Imprimir(11);
    execucao_.Imprimir(13);
    ImprimirTituloEmpresa(execucao_, linhas_.Empresa(TnParteCusto::Fixa), linhas_.NomeEmpresa(TnParteCusto::Fixa));
    linhas_.IniciarEmpresa();
    if (porDepartamento_) {
        execucao_.Legenda("fixovariavel", "Custos Fixos");
        execucao_.Imprimir(8);
        execucao_.Imprimir(13);
        linhas_.ImprimirCabecalhoEmpresas("Departamento");
    } else {
        linhas_.ImprimirCabecalhoEmpresas("Total");
    }
    // The row that opened the company is printed here, because the loop's branch for a new company
    // prints no line.
    Linha(TnParteCusto::Fixa, MargemEmpresa);
}

void TnDemonstrativoEmpresas::ImprimirTituloVariaveis() {
    execucao_.Imprimir(13);
    execucao_.Legenda("fixovariavel", "Custos Variáveis");
    execucao_.Imprimir(8);
    execucao_.Imprimir(13);
    linhas_.ImprimirCabecalhoEmpresas("Departamento");
}

// The variable rows of the company, from the row the look-up found.
void TnDemonstrativoEmpresas::ImprimirVariaveisDaEmpresa(int empresa, TnMargem margem, bool mostrarProgresso) {
    // The parts' running values restart before the variable rows. The loop stops at the first row
    // of another company, which relies on variavel_ being ordered by company.
    linhas_.IniciarParte();
    for (; !variavel_.Eof() && linhas_.Empresa(TnParteCusto::Variavel) == empresa; variavel_.Next()) {
        Linha(TnParteCusto::Variavel, margem);
        if (mostrarProgresso) execucao_.progresso.Avancar();
    }
}

// Closes the open company of the first pass when a row of another company arrives.
void TnDemonstrativoEmpresas::FecharEmpresa() {
    const int empresa = execucao_.EmpresaAtual;
    linhas_.ImprimirTotalFixoEmpresa();
    if (porDepartamento_) execucao_.Imprimir(11);
    // FindKey places the cursor on the company's first variable row. Without one, the company gets
    // its combined line right away and is not recorded, so the second pass has none of its rows to
    // list.
    if (!variavel_.FindKey({Variant(empresa)})) {
        linhas_.ImprimirTotalFixoVariavel();
        execucao_.Imprimir(11);
        ImprimirTempoUsoFolhasEmpresa(false);
        return;
    }
    EmpresasListadas.insert(empresa);
    if (porDepartamento_) ImprimirTituloVariaveis();
    // MargemAnterior is passed because MargemEmpresa already holds the margin of the company that
    // triggered the close.
    ImprimirVariaveisDaEmpresa(empresa, MargemAnterior, false);
    execucao_.UltimoDpto = 0;
    ImprimirTotaisVariaveis(true);
    execucao_.Imprimir(11);
    ImprimirTempoUsoFolhasEmpresa(false);
    // The hours counters are cleared only after a company that had variable rows.
    execucao_.TempoEmpresa = 0;
    execucao_.TempoGeral = 0;
}

void TnDemonstrativoEmpresas::FecharUltimaEmpresa() {
    const int empresa = execucao_.EmpresaAtual;
    const bool temVariaveis = variavel_.FindKey({Variant(empresa)});
    // The combined cost starts at 0 here, so the last company's combined line is built from
    // CustoEmpresa alone.
    linhas_.CustoFixoVariavel = 0;
    // The fixed total prints only when the company's cost is not 0.
    if (linhas_.CustoEmpresa != 0) {
        linhas_.ImprimirTotalFixoEmpresa();
        if (porDepartamento_) execucao_.Imprimir(11);
        if (!temVariaveis) {
            if (execucao_.Quebra("1")) execucao_.Imprimir(11);
            linhas_.ImprimirTotalFixoVariavel();
            execucao_.Imprimir(11);
            ImprimirTempoUsoFolhasEmpresa(false);
        }
    }
    if (!temVariaveis) {
        execucao_.Imprimir(11);
        return;
    }
    EmpresasListadas.insert(empresa);
    if (porDepartamento_) {
        ImprimirTituloVariaveis();
        execucao_.Imprimir(13);
    }
    execucao_.UltimoDpto = 0;
    // Progress restarts with the variable set's size and advances only while this last company's
    // rows print.
    execucao_.progresso.Iniciar(variavel_.RecordCount());
    ImprimirVariaveisDaEmpresa(empresa, MargemEmpresa, true);
    ImprimirTotaisVariaveis(true);
    execucao_.Imprimir(11);
    ImprimirTempoUsoFolhasEmpresa(false);
    execucao_.Imprimir(11);
}

// The companies with variable costs only, after all others.
void TnDemonstrativoEmpresas::SegundaPassagem() {
    // The variable accumulations are cleared so that the second pass starts from 0.
    linhas_.CobrarVariavel = linhas_.ComplexidadeVariavel = linhas_.LucroVariavel = linhas_.ComplexidadeFixo = 0;
    linhas_.IniciarParte();
    execucao_.EmpresaAtual = 0;
    for (variavel_.First(); !variavel_.Eof(); variavel_.Next()) {
        const int empresa = linhas_.Empresa(TnParteCusto::Variavel);
        // Companies whose variable rows the first pass printed are skipped.
        if (EmpresasListadas.count(empresa)) continue;
        const bool primeira = empresa != execucao_.EmpresaAtual;
        if (primeira) {
            MargemEmpresa = Margem(empresa);
            if (execucao_.EmpresaAtual != 0) FecharEmpresaSegundaPassagem();
            execucao_.Imprimir(13);
            ImprimirTituloEmpresa(execucao_, empresa, linhas_.NomeEmpresa(TnParteCusto::Variavel));
            linhas_.IniciarEmpresa();
            execucao_.UltimoDpto = 0;
            linhas_.ImprimirCabecalhoEmpresas(porDepartamento_ ? "Departamento" : "Total");
            // In the company-total layout, section 11 follows the heading.
            if (!porDepartamento_) execucao_.Imprimir(11);
        }
        Linha(TnParteCusto::Variavel, MargemEmpresa);
        execucao_.EmpresaAtual = empresa;
    }
    // When nothing to charge was accumulated, the last company of the second pass gets no totals
    // and no hours.
    if (linhas_.CobrarVariavel <= 0) return;
    ImprimirTotaisVariaveis(false);
    execucao_.Imprimir(11);
    ImprimirTempoUsoFolhasEmpresa(true);
}

void TnDemonstrativoEmpresas::FecharEmpresaSegundaPassagem() {
    ImprimirTotaisVariaveis(false);
    if (execucao_.Quebra("1")) execucao_.Imprimir(11);
    ImprimirTempoUsoFolhasEmpresa(false);
    if (execucao_.Quebra("1") && execucao_.Demonstrar()) execucao_.Imprimir(11);
}

// After a company's variable rows: their total line and the company's combined line. The
// combined cost adds the variable cost to the fixed one, or is the variable cost alone.
void TnDemonstrativoEmpresas::ImprimirTotaisVariaveis(bool somarAoFixo) {
    if (porDepartamento_) execucao_.Imprimir(11);
    // Example: a running combined cost of 300 with a CustoEmpresa of 200 gives 500 when summing to
    // the fixed cost, and 200 otherwise.
    linhas_.CustoFixoVariavel = (somarAoFixo ? linhas_.CustoFixoVariavel : 0.0) + linhas_.CustoEmpresa;
    linhas_.ImprimirTotalVariavelEmpresa();
    execucao_.Imprimir(11);
    linhas_.ImprimirTotalFixoVariavel();
}

// Hours and pages of execucao.EmpresaAtual, with pDemonstrar "1".
void TnDemonstrativoEmpresas::ImprimirTempoUsoFolhasEmpresa(bool comTotal) {
    if (!execucao_.Demonstrar()) return;
    // Quebra "2" prints the department-level hours and pages. Quebra "1" looks the company up in
    // the hours and pages sets, taking 0 when absent and rounding the hours. Any other Quebra
    // prints nothing here.
    if (execucao_.Quebra("2")) {
        ImprimirTempoUsoEmpresa(execucao_);
        ImprimirFolhasEmpresa(execucao_);
    } else if (execucao_.Quebra("1")) {
        const Variant empresa(execucao_.EmpresaAtual);
        TnConjuntoUso& tempos = execucao_.cdsTempoUso;
        TnConjuntoUso& paginas = execucao_.cdsImpressaoRelat;
        execucao_.TempoEmpresa = tempos.dados->FindKey({empresa}) ? Round(tempos.quantidade->AsFloat()) : 0;
        execucao_.FolhasEmpresa = paginas.dados->FindKey({empresa}) ? paginas.quantidade->AsInteger() : 0;
        ImprimirTempoUsoTotal(execucao_, comTotal);
        ImprimirFolhasTotal(execucao_, comTotal);
    }
}

}  // namespace

// Each call builds a fresh demonstrative, so the margin cache and the recorded companies do not
// carry over from one call to the next.
void ImprimirDemonstrativoEmpresas(TnExecucaoTabelaCustos& execucao) { TnDemonstrativoEmpresas(execucao).Imprimir(); }
