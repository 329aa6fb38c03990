// The cost table's listings of the office by office department: synthetic (department
// totals), analytic (cost lines per department) and along the classification tree.

#include "costtable/shared/ClassificacaoCusto.h"
#include "costtable/shared/ListagemTabelaCustos.h"
#include "costtable/shared/PercursoArvore.h"
#include "platform/util/Nutil.h"
#include "platform/util/SysUtils.h"

namespace {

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

const BlocoDepartamentos kFixos{"cdsDptoFixo",        "cdsCustoFixo",       "VALORCUSTO",
                                "cdsCustoDptoTotalFixo", "Custos Fixos",    "Total Custo Fixo: ",
                                "Total Custo Fixo: ", "Total Geral Custos Fixos: "};
const BlocoDepartamentos kVariaveis{"cdsDptoVariavel",        "cdsCustoVariavel",       "TOTALCUSTO",
                                    "cdsCustoDptoTotalVariavel", "Custos Variáveis",    "Total Custo Variável: ",
                                    "Total Custo Variável: ", "Total Geral Custos Variáveis: "};

std::string cabecalhoDepartamento(int departamento, const std::string& descricao) {
    return "Departamento Escritório: " + FormatFloat("0000", departamento) + " - " + descricao;
}

// The department's total in its totals set (indexed by department); 0 for a department the
// set lacks.
double totalDoDepartamento(TnClientDataSet& departamentos, TField* valor, int departamento) {
    return departamentos.FindKey({Variant(departamento)}) ? valor->AsFloat() : 0.0;
}

// One block of the analytic listing by department: each department's header, its cost lines
// with their share of the department's total, and that total from the totals set; the block's
// total. Department 0 (costs without a department) is looked up and totalled like any other.
double imprimirBlocoAnalitico(TnListagemTabelaCustos& listagem, const BlocoDepartamentos& bloco) {
    TnClientDataSet& custos = listagem.Conjunto(bloco.custos);
    TnClientDataSet& departamentos = listagem.Conjunto(bloco.departamentos);
    custos.SetFiltered(false);
    custos.SetIndexFieldNames(listagem.Parametro("pOrdenar") == "2" ? "CODIGODPTOESCRIT;DESCRCUSTOESCRIT"
                                                                    : "CODIGODPTOESCRIT;CODIGOCUSTOESCRIT");
    listagem.Legenda("fixovariavel", bloco.titulo);
    listagem.Imprimir(8);
    listagem.Imprimir(13);
    listagem.UltimoDpto = 0;
    TField* departamento = custos.FieldByName("CODIGODPTOESCRIT");
    TField* descrDepartamento = custos.FieldByName("DESCRDPTOESCRIT");
    TField* codigo = custos.FieldByName("CODIGOCUSTOESCRIT");
    TField* descricao = custos.FieldByName("DESCRCUSTOESCRIT");
    TField* valor = custos.FieldByName(bloco.campoValor);
    TField* valorDepartamento = departamentos.FieldByName("VALORCUSTO");
    double total = 0;
    double totalDepartamento = 0;
    auto imprimirTotalDepartamento = [&] {
        listagem.Legenda("dptoTotal", bloco.totalDepartamento);
        listagem.Legenda("total", ValorTabela(totalDepartamento));
        total += totalDepartamento;
        listagem.Imprimir(12);
        listagem.Imprimir(11);
    };
    listagem.progresso.Iniciar(custos.RecordCount());
    custos.First();
    bool primeiraLinha = true;
    while (!custos.Eof()) {
        if (primeiraLinha || departamento->AsInteger() != listagem.UltimoDpto) {
            totalDepartamento = totalDoDepartamento(departamentos, valorDepartamento, departamento->AsInteger());
            listagem.Legenda("quebra", cabecalhoDepartamento(departamento->AsInteger(), descrDepartamento->AsString()));
            listagem.Imprimir(9);
        }
        listagem.UltimoDpto = departamento->AsInteger();
        primeiraLinha = false;
        listagem.Legenda("detalhe21", codigo->AsString());
        listagem.Legenda("detalhe22", descricao->AsString());
        listagem.Legenda("detalhe23", ValorTabela(valor->AsFloat()));
        listagem.Legenda("percentual", ValorTabela(Nutil::Dividir(valor->AsFloat(), totalDepartamento) * 100));
        listagem.Imprimir(10);
        custos.Next();
        if (!custos.Eof() && departamento->AsInteger() != listagem.UltimoDpto) imprimirTotalDepartamento();
        listagem.progresso.Avancar();
    }
    if (!primeiraLinha && departamentos.FindKey({Variant(listagem.UltimoDpto)})) imprimirTotalDepartamento();
    listagem.ImprimirTotalGeral(bloco.totalGeral, total);
    return total;
}

}  // namespace

double ImprimirBlocoDepartamentosArvore(TnListagemTabelaCustos& listagem, bool variavel, double& basePercentual) {
    const BlocoDepartamentos& bloco = variavel ? kVariaveis : kFixos;
    const TnColunaArvore coluna = variavel ? TnColunaArvore::UmaAEsquerda : TnColunaArvore::Normal;
    TnPercursoArvore percurso(listagem, listagem.Conjunto(bloco.arvore), "CODIGODPTOESCRIT;CLASSIFCUSTOESCRIT");
    listagem.Legenda("fixovariavel", bloco.titulo);
    listagem.Imprimir(8);
    listagem.UltimoDpto = 0;
    double total = 0;
    double somaDepartamento = 0;
    bool primeiroDepartamento = true;
    for (TnClientDataSet& arvore = percurso.Arvore(); !arvore.Eof(); arvore.Next()) {
        const double montante = percurso.Valor();
        if (montante > 0) {
            const int departamento = percurso.Departamento().AsInteger();
            if (departamento != listagem.UltimoDpto) {
                total += somaDepartamento;
                somaDepartamento = 0;
                listagem.Imprimir(primeiroDepartamento ? 13 : 11);
                primeiroDepartamento = false;
                listagem.Legenda("quebra", cabecalhoDepartamento(departamento, percurso.DescrDepartamento().AsString()));
                listagem.Imprimir(9);
            }
            if (CountLevels(percurso.Classificacao().AsString()) == 1) basePercentual = montante;
            std::string percentual;
            if (!percurso.Grupo()) {
                somaDepartamento += montante;
                percentual = ValorTabela(Nutil::Dividir(montante, basePercentual) * 100);
            }
            percurso.ImprimirLinha(montante, percentual, coluna);
            listagem.UltimoDpto = departamento;
        }
        listagem.progresso.Avancar();
    }
    total += somaDepartamento;
    listagem.Imprimir(11);
    return total;
}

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
        TField* codigo = departamentos.FieldByName("CODIGODPTOESCRIT");
        TField* descricao = departamentos.FieldByName("DESCRDPTOESCRIT");
        TField* valor = departamentos.FieldByName("VALORCUSTO");
        double total = 0;
        listagem.progresso.Iniciar(departamentos.RecordCount());
        for (departamentos.First(); !departamentos.Eof(); departamentos.Next()) {
            listagem.Legenda("detalhe21", codigo->AsString());
            listagem.Legenda("detalhe22", descricao->AsString());
            listagem.Legenda("detalhe23", ValorTabela(valor->AsFloat()));
            total += valor->AsFloat();
            listagem.Imprimir(10);
            listagem.progresso.Avancar();
        }
        listagem.Legenda("DptoTotal", bloco->totalSintetico);
        listagem.Legenda("Total", ValorTabela(total));
        listagem.Imprimir(12);
        listagem.Imprimir(11);
        geral += total;
    }
    listagem.ImprimirTotalGeral("Total Geral: ", geral);
}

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
