// The cost table's listings of the office by office department: synthetic (department
// totals), analytic (cost lines per department) and along the classification tree.

#include "costtable/shared/ClassificacaoCusto.h"
#include "costtable/shared/LinhasCusto.h"
#include "costtable/shared/PercursoArvore.h"
#include "platform/util/Nutil.h"
#include "platform/util/SysUtils.h"

namespace {

// Names one block of the department listings: the sets it reads, the amount column of its lines,
// and the labels of its title and total lines.
struct BlocoDepartamentos {
    const char* departamentos;  // totals per department
    const char* custos;         // lines per department and account
    const char* campoValor;     // amount column of the lines
    const char* arvore;         // tree rows per department
    const char* titulo;
    const char* totalSintetico;
    const char* totalDepartamento;
    const char* totalGeral;
};

// Fixed lines take their amount from VALORCUSTO and variable lines from TOTALCUSTO. The synthetic
// total label and the department total label hold the same text in each block.
const BlocoDepartamentos kFixos{"cdsDptoFixo",        "cdsCustoFixo",       "VALORCUSTO",
                                "cdsCustoDptoTotalFixo", "Custos Fixos",    "Total Custo Fixo: ",
                                "Total Custo Fixo: ", "Total Geral Custos Fixos: "};
const BlocoDepartamentos kVariaveis{"cdsDptoVariavel",        "cdsCustoVariavel",       "TOTALCUSTO",
                                    "cdsCustoDptoTotalVariavel", "Custos Variáveis",    "Total Custo Variável: ",
                                    "Total Custo Variável: ", "Total Geral Custos Variáveis: "};

// One block of the analytic listing by department: each department's header, its cost lines
// with their share of the department's total, and that total from the totals set; the block's
// total. Department 0 (costs without a department) is looked up and totalled like any other.
double imprimirBlocoAnalitico(TnListagemTabelaCustos& listagem, const BlocoDepartamentos& bloco) {
    TnClientDataSet& custos = listagem.Conjunto(bloco.custos);
    TnClientDataSet& departamentos = listagem.Conjunto(bloco.departamentos);
    // The filter is cleared and the lines are ordered by department, so each department's lines
    // are contiguous for ImprimirDepartamentosAnaliticos. Within a department they are ordered by
    // description when pOrdenar is "2", otherwise by account code.
    custos.SetFiltered(false);
    custos.SetIndexFieldNames(listagem.Parametro("pOrdenar") == "2" ? "CODIGODPTOESCRIT;DESCRCUSTOESCRIT"
                                                                    : "CODIGODPTOESCRIT;CODIGOCUSTOESCRIT");
    listagem.Legenda("fixovariavel", bloco.titulo);
    listagem.Imprimir(8);
    listagem.Imprimir(13);
    const double total =
        ImprimirDepartamentosAnaliticos(listagem, custos, departamentos, bloco.campoValor, [&](double totalDepartamento, bool) {
            listagem.Legenda("dptoTotal", bloco.totalDepartamento);
            listagem.Legenda("total", ValorTabela(totalDepartamento));
            listagem.Imprimir(12);
            listagem.Imprimir(11);
        });
    // The block's grand-total line (section 14) is printed here; the total is also returned for
    // TotalFixoTabela or TotalVariavelTabela.
    listagem.ImprimirTotalGeral(bloco.totalGeral, total);
    return total;
}

}  // namespace

double ImprimirBlocoDepartamentosArvore(TnListagemTabelaCustos& listagem, bool variavel, double& basePercentual) {
    const BlocoDepartamentos& bloco = variavel ? kVariaveis : kFixos;
    const TnColunaArvore coluna = variavel ? TnColunaArvore::UmaAEsquerda : TnColunaArvore::Normal;
    // Ordered by department, then by classification, so a department's rows are contiguous and
    // follow the tree order.
    TnPercursoArvore percurso(listagem, listagem.Conjunto(bloco.arvore), "CODIGODPTOESCRIT;CLASSIFCUSTOESCRIT");
    listagem.Legenda("fixovariavel", bloco.titulo);
    listagem.Imprimir(8);
    // UltimoDpto starts at 0, so department-0 rows that come first open no header and leave
    // primeiroDepartamento set.
    listagem.UltimoDpto = 0;
    double total = 0;
    double somaDepartamento = 0;
    bool primeiroDepartamento = true;
    for (TnClientDataSet& arvore = percurso.Arvore(); !arvore.Eof(); arvore.Next()) {
        const double montante = percurso.Valor();
        // Rows of amount 0 or less are neither printed nor summed, but they still advance
        // progress.
        if (montante > 0) {
            const int departamento = percurso.Departamento().AsInteger();
            // At a department change, the previous department's sum goes into the block total
            // before the new header prints.
            if (departamento != listagem.UltimoDpto) {
                total += somaDepartamento;
                somaDepartamento = 0;
                listagem.Imprimir(primeiroDepartamento ? 13 : 11);
                primeiroDepartamento = false;
                listagem.Legenda("quebra", CabecalhoDepartamento(departamento, percurso.DescrDepartamento().AsString()));
                listagem.Imprimir(9);
            }
            // A level-1 row's amount becomes the base. Example: a level-1 row of 2000 followed by
            // an item of 500 gives 25,00.
            if (CountLevels(percurso.Classificacao().AsString()) == 1) basePercentual = montante;
            std::string percentual;
            // Group rows print without a percentage and are not summed, so the block total counts
            // item rows only.
            if (!percurso.Grupo()) {
                somaDepartamento += montante;
                percentual = ValorTabela(Nutil::Dividir(montante, basePercentual) * 100);
            }
            percurso.ImprimirLinha(montante, percentual, coluna);
            listagem.UltimoDpto = departamento;
        }
        listagem.progresso.Avancar();
    }
    // The last department's sum is added here, since no later department change adds it.
    total += somaDepartamento;
    listagem.Imprimir(11);
    return total;
}

// Both blocks print even when their department set is empty; ImprimirLinhasCusto gets no
// percentage base, and the percentage object is blanked beforehand.
void ImprimirDepartamentosSintetico(TnListagemTabelaCustos& listagem) {
    listagem.Legenda("cabecalho4", "");
    listagem.Legenda("percentual", "");
    listagem.MontarTitulo();
    double geral = 0;
    for (const BlocoDepartamentos* bloco : {&kFixos, &kVariaveis}) {
        TnClientDataSet& departamentos = listagem.Conjunto(bloco->departamentos);
        departamentos.SetIndexFieldNames("CODIGODPTOESCRIT");
        listagem.Cabecalhos("Departamento", "Descrição", "Total");
        listagem.Legenda("fixovariavel", bloco->titulo);
        listagem.Imprimir(8);
        const double total = ImprimirLinhasCusto(listagem, departamentos, "CODIGODPTOESCRIT", "DESCRDPTOESCRIT", nullptr);
        listagem.Legenda("DptoTotal", bloco->totalSintetico);
        listagem.Legenda("Total", ValorTabela(total));
        listagem.Imprimir(12);
        listagem.Imprimir(11);
        geral += total;
    }
    listagem.ImprimirTotalGeral("Total Geral: ", geral);
}

// The fixed block runs when its department totals set has rows. The variable block runs when its
// cost-lines set has rows. A skipped block keeps its Tabela member's previous value in the grand
// total.
void ImprimirDepartamentosAnalitico(TnListagemTabelaCustos& listagem) {
    listagem.MontarTitulo();
    listagem.Cabecalhos("Custo Escritório", "Descrição", "Valor Custo");
    listagem.Conjunto(kFixos.departamentos).SetIndexFieldNames("CODIGODPTOESCRIT");
    listagem.Conjunto(kVariaveis.departamentos).SetIndexFieldNames("CODIGODPTOESCRIT");
    if (!listagem.Conjunto(kFixos.departamentos).IsEmpty())
        listagem.TotalFixoTabela = imprimirBlocoAnalitico(listagem, kFixos);
    if (!listagem.Conjunto(kVariaveis.custos).IsEmpty())
        listagem.TotalVariavelTabela = imprimirBlocoAnalitico(listagem, kVariaveis);
    listagem.ImprimirTotalGeral("Total Geral: ", listagem.TotalFixoTabela + listagem.TotalVariavelTabela);
}

// The fixed block always prints, even with no rows; the variable block only when its tree set has
// rows. Each block gets its own grand-total line, and basePercentual is shared so the variable
// block starts with the fixed block's last base.
void ImprimirDepartamentosArvore(TnListagemTabelaCustos& listagem) {
    listagem.MontarTitulo();
    listagem.Cabecalhos("Custo Escritório", kCabecalhoArvore, "Valor Custo");
    double basePercentual = 0;
    listagem.TotalFixoTabela = ImprimirBlocoDepartamentosArvore(listagem, false, basePercentual);
    listagem.ImprimirTotalGeral("Total Geral: ", listagem.TotalFixoTabela);
    if (listagem.Conjunto(kVariaveis.arvore).IsEmpty()) return;
    listagem.TotalVariavelTabela = ImprimirBlocoDepartamentosArvore(listagem, true, basePercentual);
    listagem.ImprimirTotalGeral("Total Geral: ", listagem.TotalVariavelTabela);
}
