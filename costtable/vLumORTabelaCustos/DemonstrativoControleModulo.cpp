// Cost per entry processed per office department, fixed and then variable; the last line of
// each takes the difference that makes its column add up to the cost table's total.

#include "costtable/vLumORTabelaCustos/TabelaCustosExecucao.h"
#include "costtable/vLumORTabelaCustos/TextosTabelaCustos.h"
#include "platform/util/Nutil.h"
#include "platform/util/SysUtils.h"

namespace {

// Prints one demonstrative and gives the sum of its department costs.
double imprimirDemonstrativo(TnExecucaoTabelaCustos& execucao, TnClientDataSet& departamentos, TnParteCusto parte) {
    const bool fixa = parte == TnParteCusto::Fixa;
    execucao.Legenda("quebra", fixa ? "Demonstrativo dos Custos Fixos" : "Demonstrativo dos Custos Variáveis");
    execucao.Imprimir(9);
    execucao.Imprimir(13);
    execucao.Legenda("D71", "Departamento Escritório");
    execucao.Legenda("D72", "Custo Departamento");
    execucao.Legenda("D73", "Lançamentos");
    execucao.Legenda("D74", "Custo por Lançamento");
    execucao.Imprimir(15);
    execucao.Imprimir(11);
    TField* codigo = departamentos.FieldByName("CODIGODPTOESCRIT");
    TField* descricao = departamentos.FieldByName("DESCRDPTOESCRIT");
    TField* custo = departamentos.FieldByName("VALORCUSTODPTO");
    TField* lancamentos = departamentos.FieldByName("VALORCONTROLEMODULO");
    TField* porLancamento = departamentos.FieldByName("VALORLANCAMENTO");
    // The target for the column is the cost table's total that the earlier listing stored for this
    // part.
    const double totalTabela = fixa ? execucao.TotalFixoTabela : execucao.TotalVariavelTabela;
    // The last row is recognised by RecNo equal to the row count, so the set must be walked from
    // its first row in order.
    const int ultimaLinha = departamentos.RecordCount();
    double soma = 0;
    double lancamentosMostrados = 0;
    execucao.progresso.Iniciar(ultimaLinha);
    for (departamentos.First(); !departamentos.Eof(); departamentos.Next()) {
        // Only the last row absorbs the rounding difference. Example: a total of 1000, earlier
        // rows summing 600 and a last cost of 399.99 give an adjustment of 0.01, so 400.00 is
        // printed and the sum is 1000.
        const double ajuste = departamentos.RecNo() == ultimaLinha ? totalTabela - (soma + custo->AsFloat()) : 0.0;
        const double custoAjustado = custo->AsFloat() + ajuste;
        execucao.Legenda("D81", RotuloDepartamento(codigo->AsInteger(), descricao->AsString()));
        execucao.Legenda("D82", ValorTabela(custoAjustado));
        // When the row has a per-entry cost, its entry count and per-entry cost are printed. A
        // fixed row without one prints its adjusted cost divided by pTotalLancamento; a variable
        // row without one prints blanks.
        if (porLancamento->AsFloat() > 0) {
            execucao.Legenda("D83", FormatFloat("0", lancamentos->AsFloat()));
            execucao.Legenda("D84", ValorTabela(porLancamento->AsFloat()));
            // Only the entries of rows that printed a count are added to the variable part's
            // entries total.
            lancamentosMostrados += lancamentos->AsFloat();
        } else if (fixa) {
            execucao.Legenda("D83", "");
            execucao.Legenda("D84", ValorTabela(Nutil::Dividir(custoAjustado, StrToFloat(execucao.modulo.Param("pTotalLancamento")))));
        } else {
            execucao.Legenda("D83", "");
            execucao.Legenda("D84", "");
        }
        soma += custoAjustado;
        execucao.Imprimir(16);
        execucao.progresso.Avancar();
    }
    execucao.Legenda("D121", fixa ? "Total Geral Custos Fixos: " : "Total Geral Custos Variáveis: ");
    execucao.Legenda("somaDpto", ValorTabela(soma));
    // The fixed part shows pTotalLancamento's text as it stands; the variable part shows the sum
    // of the counts it printed.
    execucao.Legenda("SomaLcto", fixa ? execucao.modulo.Param("pTotalLancamento") : FloatToStr(lancamentosMostrados));
    execucao.Imprimir(20);
    execucao.Imprimir(11);
    return soma;
}

}  // namespace

// Each part prints only when its set has rows; the closing line adds both parts' sums, showing
// 0,00 when neither printed.
void ImprimirDemonstrativoControleModulo(TnExecucaoTabelaCustos& execucao) {
    TnClientDataSet& fixos = execucao.Conjunto("cdsCustoDptoConModFixo");
    double somaFixa = 0;
    if (!fixos.IsEmpty()) {
        // FAcabou is set only when the fixed set has rows.
        execucao.FAcabou = true;
        somaFixa = imprimirDemonstrativo(execucao, fixos, TnParteCusto::Fixa);
    }
    TnClientDataSet& variaveis = execucao.Conjunto("cdsCustoDptoConModVariavel");
    double somaVariavel = 0;
    if (!variaveis.IsEmpty()) {
        // Only the variable set has its filter cleared before it is walked.
        variaveis.SetFiltered(false);
        somaVariavel = imprimirDemonstrativo(execucao, variaveis, TnParteCusto::Variavel);
    }
    execucao.Legenda("D131", ValorTabela(somaFixa + somaVariavel));
    execucao.Imprimir(21);
    execucao.Imprimir(11);
}
