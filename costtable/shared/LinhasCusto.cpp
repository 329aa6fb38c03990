/*
 * Prints cost rows through a TnListagemTabelaCustos. The flat walk prints each row as one
 * section-10 line. The analytic walk prints a department header before each new department and
 * hands each department's total to a callback. Both walks start listagem.progresso with the row
 * count and advance it once per row. The analytic walk keeps the current department in
 * listagem.UltimoDpto.
 */
#include "costtable/shared/LinhasCusto.h"

#include "platform/util/Nutil.h"
#include "platform/util/SysUtils.h"

namespace {

void imprimirLinha(TnListagemTabelaCustos& listagem, TField& codigo, TField& descricao, double valor,
                   const std::string& percentual) {
    // Both walks fill the same four captions and print section 10.
    listagem.Legenda("detalhe21", codigo.AsString());
    listagem.Legenda("detalhe22", descricao.AsString());
    listagem.Legenda("detalhe23", ValorTabela(valor));
    listagem.Legenda("percentual", percentual);
    listagem.Imprimir(10);
}

}  // namespace

std::string CabecalhoDepartamento(int departamento, const std::string& descricao) {
    // "0000" pads the code, so department 7 prints as 0007.
    return "Departamento Escritório: " + FormatFloat("0000", departamento) + " - " + descricao;
}

double ImprimirLinhasCusto(TnListagemTabelaCustos& listagem, TnClientDataSet& linhas, const char* campoCodigo,
                           const char* campoDescricao, TnBasePercentual* base) {
    TField& codigo = *linhas.FieldByName(campoCodigo);
    TField& descricao = *linhas.FieldByName(campoDescricao);
    TField& valor = *linhas.FieldByName("VALORCUSTO");
    double total = 0;
    listagem.progresso.Iniciar(linhas.RecordCount());
    for (linhas.First(); !linhas.Eof(); linhas.Next()) {
        const double montante = valor.AsFloat();
        // Without a base the percentage caption is empty.
        imprimirLinha(listagem, codigo, descricao, montante, base ? base->Percentual(montante) : std::string());
        total += montante;
        listagem.progresso.Avancar();
    }
    return total;
}

double ImprimirDepartamentosAnaliticos(TnListagemTabelaCustos& listagem, TnClientDataSet& custos,
                                       TnClientDataSet& departamentos, const char* campoValor,
                                       const std::function<void(double total, bool ultimo)>& imprimirTotal) {
    TField& departamento = *custos.FieldByName("CODIGODPTOESCRIT");
    TField& descrDepartamento = *custos.FieldByName("DESCRDPTOESCRIT");
    TField& codigo = *custos.FieldByName("CODIGOCUSTOESCRIT");
    TField& descricao = *custos.FieldByName("DESCRCUSTOESCRIT");
    TField& valor = *custos.FieldByName(campoValor);
    TField& valorDepartamento = *departamentos.FieldByName("VALORCUSTO");
    double total = 0;
    double totalDepartamento = 0;
    const auto fecharDepartamento = [&](bool ultimo) {
        imprimirTotal(totalDepartamento, ultimo);
        total += totalDepartamento;
    };
    // UltimoDpto is reset, and primeiraLinha forces a header on the first row even when its
    // department equals that reset value.
    listagem.UltimoDpto = 0;
    listagem.progresso.Iniciar(custos.RecordCount());
    custos.First();
    bool primeiraLinha = true;
    while (!custos.Eof()) {
        if (primeiraLinha || departamento.AsInteger() != listagem.UltimoDpto) {
            totalDepartamento =
                departamentos.FindKey({Variant(departamento.AsInteger())}) ? valorDepartamento.AsFloat() : 0.0;
            listagem.Legenda("quebra", CabecalhoDepartamento(departamento.AsInteger(), descrDepartamento.AsString()));
            listagem.Imprimir(9);
        }
        listagem.UltimoDpto = departamento.AsInteger();
        primeiraLinha = false;
        imprimirLinha(listagem, codigo, descricao, valor.AsFloat(),
                      ValorTabela(Nutil::Dividir(valor.AsFloat(), totalDepartamento) * 100));
        custos.Next();
        // After Next, the new row's department is compared with the one just printed. The previous
        // department is closed before the next header. At the end of the rows nothing is closed
        // here.
        if (!custos.Eof() && departamento.AsInteger() != listagem.UltimoDpto) fecharDepartamento(false);
        listagem.progresso.Avancar();
    }
    // The last department closes only when rows existed and departamentos has it.
    if (!primeiraLinha && departamentos.FindKey({Variant(listagem.UltimoDpto)})) fecharDepartamento(true);
    // The result sums the department totals from departamentos, not the printed line amounts.
    return total;
}
