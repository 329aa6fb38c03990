// The cost table's listings of the whole office by cost account: synthetic (block totals),
// analytic (one line per account) and along the classification tree.

#include "costtable/shared/ClassificacaoCusto.h"
#include "costtable/shared/LinhasCusto.h"
#include "costtable/shared/PercursoArvore.h"
#include "platform/util/SysUtils.h"

namespace {

// pOrdenar "2" orders the lines by description, then by code; any other value, empty included,
// orders them by account code alone.
std::string ordemAnalitica(const std::string& pOrdenar) {
    return pOrdenar == "2" ? "DESCRCUSTOESCRIT;CODIGOCUSTOESCRIT" : "CODIGOCUSTOESCRIT";
}

// Names one block of the listing: its per-account result set, the title printed in section 8, the
// label of its total line, and the module parameter whose value is the 100% of the block's
// percentages.
struct BlocoContas {
    const char* conjunto;
    const char* titulo;
    const char* totalBloco;
    const char* parametroTotal;  // the module's total, base of the percentages
};

// The synthetic and analytic listings read the per-account sets named here; the tree listing uses
// only the titles and percentage parameters from these blocks and walks the department tree sets
// instead.
const BlocoContas kFixos{"cdsCustoEscritFixo", "Custos Fixos", "Total Custos Fixos: ", "pTotalCustoFixo"};
const BlocoContas kVariaveis{"cdsCustoEscritVariavel", "Custos Variáveis", "Total Custos Variáveis: ",
                             "pTotalCustoVariavel"};

// One block of the analytic listing by account; the block's total.
double imprimirBlocoAnalitico(TnListagemTabelaCustos& listagem, const BlocoContas& bloco) {
    TnClientDataSet& contas = listagem.Conjunto(bloco.conjunto);
    // The index is set before the lines are printed, so ImprimirLinhasCusto walks the set in the
    // order that pOrdenar chose.
    contas.SetIndexFieldNames(ordemAnalitica(listagem.Parametro("pOrdenar")));
    listagem.Legenda("fixovariavel", bloco.titulo);
    listagem.Imprimir(8);
    listagem.Imprimir(13);
    // Percentages are shares of the module's total for the block, not of the sum printed here; the
    // base is read from the parameter at the first line that asks for it.
    TnBasePercentual base(listagem.modulo, bloco.parametroTotal);
    const double total = ImprimirLinhasCusto(listagem, contas, "CODIGOCUSTOESCRIT", "DESCRCUSTOESCRIT", &base);
    // The block's total line is section 12 and the block end is section 11; the total also goes
    // back to the caller, which keeps it in TotalFixoTabela or TotalVariavelTabela.
    listagem.Legenda("dptoTotal", bloco.totalBloco);
    listagem.Legenda("total", ValorTabela(total));
    listagem.Imprimir(12);
    listagem.Imprimir(11);
    return total;
}

// One block of the tree listing by account: group rows as they come, each account once with
// the sum of its rows (one per department) and the data of its last row; the block's total.
double imprimirBlocoArvore(TnListagemTabelaCustos& listagem, TnClientDataSet& arvore, const BlocoContas& bloco,
                           bool progressoPorGrupo) {
    // The department is not a key here, so an account's rows from different departments sit next
    // to each other (same classification, type, description and code) and can be summed into one
    // line.
    TnPercursoArvore percurso(listagem, arvore, "CLASSIFCUSTOESCRIT;TIPOCUSTOESCRIT;DESCRCUSTOESCRIT;CODIGOCUSTOESCRIT");
    listagem.Legenda("fixovariavel", bloco.titulo);
    listagem.Imprimir(8);
    TnBasePercentual base(listagem.modulo, bloco.parametroTotal);
    // Prints the current row, which is the account's last row, with the account's sum and that
    // sum's share of the module total. Progress advances once per account.
    auto imprimirConta = [&](double montante) {
        percurso.ImprimirLinha(montante, base.Percentual(montante));
        listagem.progresso.Avancar();
    };
    double total = 0;
    double montanteConta = 0;
    while (!arvore.Eof()) {
        // A group row is printed with its own amount and no percentage, and only when that amount
        // is above 0. It is never added to the block total. Only the fixed block advances progress
        // on group rows.
        if (percurso.Grupo()) {
            if (percurso.Valor() > 0) percurso.ImprimirLinha(percurso.Valor(), "");
            if (progressoPorGrupo) listagem.progresso.Avancar();
            arvore.Next();
            continue;
        }
        // Item rows feed both the block total and the running sum of the current account.
        total += percurso.Valor();
        montanteConta += percurso.Valor();
        // The code is kept before stepping, so the next row can be compared with it.
        const int conta = percurso.Codigo().AsInteger();
        // The grand-total objects are blanked while account rows print and again at the end;
        // ImprimirTotalGeral fills them later.
        listagem.Legenda("DescrTotalGeral", "");
        listagem.Legenda("TotalGeral", "");
        // Looks one row ahead. Example: A 100 (department 1), A 50 (department 2), B 30. After the
        // second A, the cursor reaches B, whose code differs. The walk steps back, prints A with
        // 150 using the second A's data, then moves on to B.
        arvore.Next();
        // At the end of the set there is nothing to step back to, so the open account is closed
        // with the sum it has.
        if (arvore.Eof()) {
            imprimirConta(montanteConta);
            montanteConta = 0;
        } else if (percurso.Codigo().AsInteger() != conta) {
            arvore.Prior();
            imprimirConta(montanteConta);
            montanteConta = 0;
            arvore.Next();
        }
    }
    listagem.Legenda("DescrTotalGeral", "");
    listagem.Legenda("TotalGeral", "");
    return total;
}

}  // namespace

// For each block, sums VALORCUSTO over every row and prints the block title with that sum. It
// keeps the sum for the rest of the run and finally prints a "Total" line of both blocks. An empty
// set yields 0 and still prints.
void ImprimirContasSintetico(TnListagemTabelaCustos& listagem) {
    listagem.Legenda("cabecalho4", "");
    listagem.MontarTitulo();
    listagem.Legenda("Cabecalho3", "Valor Custo");
    auto soma = [&](const char* nome) {
        TnClientDataSet& contas = listagem.Conjunto(nome);
        contas.SetIndexFieldNames("CODIGOCUSTOESCRIT");
        TField* valor = contas.FieldByName("VALORCUSTO");
        double total = 0;
        // Progress restarts for each set with that set's row count.
        listagem.progresso.Iniciar(contas.RecordCount());
        for (contas.First(); !contas.Eof(); contas.Next()) {
            total += valor->AsFloat();
            listagem.progresso.Avancar();
        }
        return total;
    };
    double geral = 0;
    for (const BlocoContas* bloco : {&kFixos, &kVariaveis}) {
        const double total = soma(bloco->conjunto);
        listagem.Legenda("fixovariavel", bloco->titulo);
        listagem.Legenda("custosintetico", ValorTabela(total));
        listagem.Imprimir(8);
        listagem.Imprimir(11);
        (bloco == &kFixos ? listagem.TotalFixoTabela : listagem.TotalVariavelTabela) = total;
        geral += total;
    }
    listagem.Legenda("fixovariavel", "Total");
    listagem.Legenda("custosintetico", ValorTabela(geral));
    listagem.Imprimir(8);
}

// A block prints only when its per-account set has rows. Column titles are set only when the fixed
// block prints. A skipped block leaves its Tabela member as it was (0 unless set before) in the
// grand total.
void ImprimirContasAnalitico(TnListagemTabelaCustos& listagem) {
    listagem.MontarTitulo();
    if (!listagem.Conjunto(kFixos.conjunto).IsEmpty()) {
        listagem.Cabecalhos("Custo Escritório", "Descrição", "Valor Custo");
        listagem.TotalFixoTabela = imprimirBlocoAnalitico(listagem, kFixos);
    }
    if (!listagem.Conjunto(kVariaveis.conjunto).IsEmpty())
        listagem.TotalVariavelTabela = imprimirBlocoAnalitico(listagem, kVariaveis);
    listagem.ImprimirTotalGeral("Total Geral: ", listagem.TotalFixoTabela + listagem.TotalVariavelTabela);
}

// Walks the department tree sets, not the per-account sets. The grand total uses local totals, so
// a block with no rows counts 0 whatever the Tabela members hold.
void ImprimirContasArvore(TnListagemTabelaCustos& listagem) {
    listagem.MontarTitulo();
    TnClientDataSet& fixos = listagem.Conjunto("cdsCustoDptoTotalFixo");
    double totalFixo = 0;
    if (!fixos.IsEmpty()) {
        listagem.Cabecalhos("Custo Escritório", kCabecalhoArvore, "Valor Custo");
        // The fixed block also advances progress on group rows; the variable block does not.
        totalFixo = imprimirBlocoArvore(listagem, fixos, kFixos, true);
        listagem.TotalFixoTabela = totalFixo;
        listagem.Imprimir(11);
    }
    TnClientDataSet& variaveis = listagem.Conjunto("cdsCustoDptoTotalVariavel");
    double totalVariavel = 0;
    if (!variaveis.IsEmpty()) {
        totalVariavel = imprimirBlocoArvore(listagem, variaveis, kVariaveis, false);
        listagem.TotalVariavelTabela = totalVariavel;
        listagem.Imprimir(11);
    }
    listagem.ImprimirTotalGeral("Total Geral: ", totalFixo + totalVariavel);
}
