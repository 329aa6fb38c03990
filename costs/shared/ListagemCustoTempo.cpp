/*
 * Prints the cost listing by time in the layout chosen by pTipo, pOrdenar and pQuebraTotDpto.
 * ImprimirListagemCustoTempo dispatches either to the account layouts or to the department layouts
 * (synthetic, analytic or tree). Each layout fills the headers RC1 to RC4 and the detail
 * parameters RD, prints bands through the listagem, and returns the fixed-cost total. It returns
 * nothing when the chosen account layout has nothing to list. Legenda maps layout object names to
 * these parameters, and Imprimir maps section numbers to bands.
 */
#include "costs/shared/ListagemCustoTempo.h"

#include <array>
#include <utility>

#include "costtable/shared/ClassificacaoCusto.h"
#include "costtable/shared/LinhasCusto.h"
#include "platform/util/SysUtils.h"

namespace {

// Several object names share a parameter, for example fixovariavel and quebra both write RD01.
// Legenda compares names case-insensitively and stops at the first match.
constexpr std::array<std::pair<const char*, const char*>, 17> kParametros{{
    {"título", "RTitulo"},          {"Cabecalho1", "RC1"},       {"Cabecalho2", "RC2"},
    {"Cabecalho3", "RC3"},          {"cabecalho4", "RC4"},       {"fixovariavel", "RD01"},
    {"quebra", "RD01"},             {"custosintetico", "RD02"},  {"detalhe21", "RD11"},
    {"detalhe22", "RD12"},          {"detalhe23", "RD13"},       {"percentual", "RD14"},
    {"dptoTotal", "RD21"},          {"DescrTotalGeral", "RD21"}, {"total", "RD22"},
    {"TotalGeral", "RD22"},         {"DptoTotal", "RD21"},
}};

// pOrdenar "2" sorts by description; any other value keeps the code order.
bool ordemPorDescricao(TnListagemCustoTempo& listagem) { return listagem.Parametro("pOrdenar") == "2"; }

// A block title or department header: RD01, RD02 emptied, band 8.
void titulo(TnListagemCustoTempo& listagem, const std::string& texto) {
    listagem.Param("RD01", texto);
    listagem.Param("RD02", "");
    listagem.Banda(8);
}

// ---- B: accounts, one line each ----

// The lines of one block (band 9, percentage of the module's total); the block's total.
double linhasContas(TnListagemCustoTempo& listagem, TnClientDataSet& contas, const char* parametroTotal) {
    // Percentages are taken against the module's total read from the named parameter.
    TnBasePercentual base(listagem.modulo, parametroTotal);
    return ImprimirLinhasCusto(listagem, contas, "CODIGOCUSTOESCRIT", "DESCRCUSTOESCRIT", &base);
}

std::optional<double> contasAnalitico(TnListagemCustoTempo& listagem) {
    TnClientDataSet& fixos = listagem.Conjunto("cdsCustoEscritFixo");
    // With no fixed accounts, nothing prints and no total is returned, even when variable accounts
    // exist.
    if (fixos.IsEmpty()) return std::nullopt;
    // The code follows the description as the tie-breaker between equal descriptions.
    fixos.SetIndexFieldNames(ordemPorDescricao(listagem) ? "DESCRCUSTOESCRIT;CODIGOCUSTOESCRIT" : "CODIGOCUSTOESCRIT");
    listagem.MontarTitulo();
    listagem.Param("RC1", "Custo Escritório");
    listagem.Param("RC2", "Descrição");
    listagem.Param("RC3", "Valor Custo");
    listagem.Param("RD01", "Custos Fixos");
    listagem.Banda(8);
    const double totalFixo = linhasContas(listagem, fixos, "pTotalCustoFixo");
    listagem.Sublinhado();
    listagem.Total("Total Custos Fixos: ", totalFixo, {10});
    double totalVariavel = 0;
    TnClientDataSet& variaveis = listagem.Conjunto("cdsCustoEscritVariavel");
    if (!variaveis.IsEmpty()) {
        listagem.Banda(11);
        variaveis.SetIndexFieldNames(ordemPorDescricao(listagem) ? "DESCRCUSTOESCRIT;CODIGOCUSTOESCRIT"
                                                                 : "CODIGOCUSTOESCRIT;");
        listagem.Param("RD01", "Custos Variáveis");
        listagem.Banda(8);
        totalVariavel = linhasContas(listagem, variaveis, "pTotalCustoVariavel");
        listagem.Sublinhado();
        listagem.Total("Total Custos Variáveis: ", totalVariavel, {10});
    }
    listagem.Banda(11);
    // The grand total adds both blocks, but the function returns only the fixed total.
    listagem.Total("Total Geral: ", totalFixo + totalVariavel, {10, 11, 12});
    return totalFixo;
}

// ---- D: departments, their totals ----

double blocoDepartamentosSintetico(TnListagemCustoTempo& listagem, const char* conjunto, const char* rotulo,
                                   const char* rotuloTotal) {
    TnClientDataSet& departamentos = listagem.Conjunto(conjunto);
    // Departments always print in code order, whatever pOrdenar says.
    departamentos.SetIndexFieldNames("CODIGODPTOESCRIT");
    titulo(listagem, rotulo);
    const double total = ImprimirLinhasCusto(listagem, departamentos, "CODIGODPTOESCRIT", "DESCRDPTOESCRIT", nullptr);
    listagem.Sublinhado();
    listagem.Total(rotuloTotal, total, {10, 11});
    return total;
}

double departamentosSintetico(TnListagemCustoTempo& listagem) {
    // This layout shows no fourth column and no percentage.
    listagem.Param("RC4", "");
    listagem.Param("RD14", "");
    listagem.MontarTitulo();
    listagem.Param("RC1", "Departamento");
    listagem.Param("RC2", "Descrição");
    listagem.Param("RC3", "Total");
    const double fixo = blocoDepartamentosSintetico(listagem, "cdsDptoFixo", "Custos Fixos", "Total Custos Fixos: ");
    const double variavel =
        blocoDepartamentosSintetico(listagem, "cdsDptoVariavel", "Custos Variáveis", "Total Custos Variaveis: ");
    listagem.Total("Total Geral: ", fixo + variavel, {10, 11, 12});
    return fixo;
}

// ---- E: departments, their cost lines ----

struct BlocoDepartamentos {
    const char* custos;        // lines per department and account
    const char* departamentos;  // totals per department
    const char* campoValor;
    const char* titulo;
    const char* totalDepartamento;        // at a department's end inside the walk
    const char* totalUltimoDepartamento;  // at the last department's end
};

const BlocoDepartamentos kFixos{"cdsCustoFixo",         "cdsDptoFixo",          "VALORCUSTO",
                                "Custos Fixos",         "Total Custos Fixos: ", "Total Custos Fixos: "};
const BlocoDepartamentos kVariaveis{"cdsCustoVariavel",        "cdsDptoVariavel",          "TOTALCUSTO",
                                    "Custos Variáveis",        "Total Custo Variaveis: ", "Total Custos Variaveis: "};

// The walk of one block, its department totals under a rule, each with its label.
double linhasDepartamentos(TnListagemCustoTempo& listagem, const BlocoDepartamentos& bloco) {
    // At each department's end the callback receives that department's total and whether it is the
    // last one, then prints a rule and the matching label.
    return ImprimirDepartamentosAnaliticos(listagem, listagem.Conjunto(bloco.custos),
                                           listagem.Conjunto(bloco.departamentos), bloco.campoValor,
                                           [&](double totalDepartamento, bool ultimo) {
                                               listagem.Sublinhado();
                                               listagem.Total(ultimo ? bloco.totalUltimoDepartamento
                                                                     : bloco.totalDepartamento,
                                                              totalDepartamento, {10, 11});
                                           });
}

double departamentosAnalitico(TnListagemCustoTempo& listagem) {
    listagem.MontarTitulo();
    listagem.Param("RC1", "Custo Escritório");
    listagem.Param("RC2", "Descrição");
    listagem.Param("RC3", "Valor Custo");
    const std::string ordem =
        ordemPorDescricao(listagem) ? "CODIGODPTOESCRIT;DESCRCUSTOESCRIT" : "CODIGODPTOESCRIT;CODIGOCUSTOESCRIT";
    for (const BlocoDepartamentos* bloco : {&kFixos, &kVariaveis}) {
        TnClientDataSet& custos = listagem.Conjunto(bloco->custos);
        // The filter is switched off so the walk sees every cost row.
        custos.SetFiltered(false);
        custos.SetIndexFieldNames(ordem);
        listagem.Conjunto(bloco->departamentos).SetIndexFieldNames("CODIGODPTOESCRIT");
    }
    TnClientDataSet& departamentosFixos = listagem.Conjunto(kFixos.departamentos);
    double fixo = 0;
    if (!departamentosFixos.IsEmpty()) {
        titulo(listagem, kFixos.titulo);
        const double impresso = linhasDepartamentos(listagem, kFixos);
        // The grand total uses fixo, summed from the VALORCUSTO values of the department rows,
        // while the fixed grand-total line shows the walk's printed sum.
        TField* valor = departamentosFixos.FieldByName("VALORCUSTO");
        for (departamentosFixos.First(); !departamentosFixos.Eof(); departamentosFixos.Next()) fixo += valor->AsFloat();
        listagem.Total("Total Geral Custos Fixos: ", impresso, {10});
    }
    listagem.Banda(11);
    double variavel = 0;
    // The variable block depends on its cost rows, whereas the fixed block depends on its
    // department rows.
    if (!listagem.Conjunto(kVariaveis.custos).IsEmpty()) {
        titulo(listagem, kVariaveis.titulo);
        listagem.Banda(12);
        variavel = linhasDepartamentos(listagem, kVariaveis);
        listagem.Total("Total Geral Custos Variáveis: ", variavel, {10, 11});
    }
    listagem.Total("Total Geral: ", fixo + variavel, {10, 11, 12});
    return fixo;
}

// ---- F: departments, along the classification tree ----

double departamentosArvore(TnListagemCustoTempo& listagem) {
    listagem.MontarTitulo();
    listagem.Cabecalhos("Custo Escritório", kCabecalhoArvore, "Valor Custo");
    double basePercentual = 0;
    // basePercentual is passed by reference, so the fixed and variable calls share it.
    const double fixo = ImprimirBlocoDepartamentosArvore(listagem, false, basePercentual);
    listagem.Total("Total Geral: ", fixo, {10, 11});
    // With no variable department totals, only the fixed grand total prints.
    if (listagem.Conjunto("cdsCustoDptoTotalVariavel").IsEmpty()) return fixo;
    const double variavel = ImprimirBlocoDepartamentosArvore(listagem, true, basePercentual);
    listagem.Total("Total Geral Custos Variáveis: ", variavel, {10, 11});
    listagem.Total("Total Geral: ", fixo + variavel, {10, 11, 12});
    return fixo;
}

}  // namespace

void TnListagemCustoTempo::Legenda(const std::string& objeto, const std::string& texto) {
    for (const auto& [nome, parametro] : kParametros) {
        // Unknown names fall through to the exception below.
        if (!SameText(objeto, nome)) continue;
        relatorio.RepParam(parametro, texto);
        // These two names also empty RD02, the same way titulo does.
        if (SameText(objeto, "fixovariavel") || SameText(objeto, "quebra")) relatorio.RepParam("RD02", "");
        return;
    }
    throw Exception("A listagem de custos da análise por tempo não tem o objeto " + objeto + ".");
}

void TnListagemCustoTempo::Imprimir(int secao) {
    // Sections 8 and 9 print band 8, 10 prints band 9, 11 prints band 11, 12 and 14 print band 10,
    // and 13 prints band 12; any other section throws.
    switch (secao) {
        case 8:
        case 9: return Banda(8);
        case 10: return Banda(9);
        case 11: return Banda(11);
        case 12:
        case 14: return Banda(10);
        case 13: return Banda(12);
        default: throw Exception("A listagem de custos da análise por tempo não tem a seção " + IntToStr(secao) + ".");
    }
}

void TnListagemCustoTempo::Sublinhado() {
    Param("RD21", "");
    // The rule line is band 10 with an empty label and underscores in the value column.
    Param("RD22", "________________________");
    Banda(10);
}

void TnListagemCustoTempo::Total(const std::string& rotulo, double valor, std::initializer_list<int> bandas) {
    Param("RD21", rotulo);
    Param("RD22", ValorTabela(valor));
    // Bands print in the listed order, so {10, 11, 12} prints the same total line in three bands.
    for (const int banda : bandas) Banda(banda);
}

std::string TituloAnaliseCustoTempo(const std::string& pTipo, TDateTime competencia) {
    // pTipo "2" gives the synthetic title; any other value gives the analytic one.
    return std::string("Análise de Custos por Tempo ") + (pTipo == "2" ? " - Sintético" : " - Analítico") +
           " - Período: " + FormatDateTime("mm/yyyy", competencia);
}

std::optional<double> ImprimirListagemCustoTempo(TnListagemCustoTempo& listagem) {
    // Only "1" counts as analytic here, and pOrdenar "3" selects the classification tree.
    const bool analitico = listagem.Parametro("pTipo") == "1";
    const bool arvore = listagem.Parametro("pOrdenar") == "3";
    if (listagem.Parametro("pQuebraTotDpto") == "1") {
        if (!analitico) {
            ImprimirContasSintetico(listagem);
            listagem.Banda(11);
            listagem.Banda(12);
            // The account layouts other than contasAnalitico end with bands 11 and 12 and return
            // TotalFixoTabela.
            return listagem.TotalFixoTabela;
        }
        if (!arvore) return contasAnalitico(listagem);
        // In the tree layout, no fixed department totals means nothing prints and no total is
        // returned.
        if (listagem.Conjunto("cdsCustoDptoTotalFixo").IsEmpty()) return std::nullopt;
        ImprimirContasArvore(listagem);
        listagem.Banda(11);
        listagem.Banda(12);
        return listagem.TotalFixoTabela;
    }
    // The department layouts always return a total.
    if (!analitico) return departamentosSintetico(listagem);
    return arvore ? departamentosArvore(listagem) : departamentosAnalitico(listagem);
}
