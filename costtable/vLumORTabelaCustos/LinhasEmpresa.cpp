/*
 * Builds the lines of the per-company demonstrative. For each fixed or variable row it works out
 * the cost, the profit from the margin and the amount to charge. With pComplexidade "2" or "3" and
 * a company found in the complexity set, that amount is weighted by the company's complexity. It
 * writes these figures to the labels of two layouts: section 22 has complexity columns and section
 * 23 is printed when pComplexidade is "1". The public sum fields collect each company's figures
 * for its total lines. The fixed total must come before the combined total, because it records the
 * cost the combined line shows. ComplexidadeAcumulada carries the fixed complexity from one
 * company to the next for the last-row adjustment.
 */
#include "costtable/vLumORTabelaCustos/LinhasEmpresa.h"

#include "costtable/vLumORTabelaCustos/TextosTabelaCustos.h"
#include "platform/util/Nutil.h"
#include "platform/util/SysUtils.h"

namespace {

std::string dinheiro(double valor) { return ValorTabela(valor); }
std::string lancamentos(double quantidade) { return FormatFloat("#", quantidade); }
// The margin percent with two decimals and a "%" sign, for example 12.5 gives "12.50%".
std::string textoMargem(TnMargem margem) { return FormatFloat("#,###,##0.00", margem.Percentual()) + "%"; }

}  // namespace

// Scales by 10000 and rounds to a whole count, for example 12.34567 gives 123456.7, rounded to
// 123457, read back as 12.3457.
TnMargem TnMargem::DoValor(double percentual) { return {Round(percentual * 10000)}; }

TnLinhasEmpresa::TnLinhasEmpresa(TnExecucaoTabelaCustos& execucao)
    : execucao_(execucao), pComplexidade_(execucao.Parametro("pComplexidade")) {
    // This reads the module's parameter, not the Parametro used for pComplexidade_. When that
    // parameter is "1", every factor is 0.
    const bool fatores = execucao.modulo.Param("pComplexidade") != "1";
    auto colunas = [&](const char* nome, const char* campoCusto, const char* nomeComplexidades, double totalTabela,
                       const char* totalComplexidade) {
        TnClientDataSet& conjunto = execucao.Conjunto(nome);
        TnClientDataSet& complexidades = execucao.Conjunto(nomeComplexidades);
        // The factor spreads the table's printed total over the summed complexity values from the
        // module parameter. For example, a total of 10000 with a parameter of "2500" gives 4. A
        // parameter that does not parse counts as 0.
        const double fator =
            fatores ? Nutil::Dividir(totalTabela, StrToFloatDef(execucao.modulo.Param(totalComplexidade), 0)) : 0.0;
        // The columns are looked up once here. Every row method then reads the current record of
        // the part's set and of its complexity set through these pointers.
        return ColunasParte{&conjunto,
                            conjunto.FieldByName("CODIGOEMPRESA"),
                            conjunto.FieldByName("NOMEEMPRESA"),
                            conjunto.FieldByName("CODIGODPTOESCRIT"),
                            conjunto.FieldByName("DESCRDPTOESCRIT"),
                            conjunto.FieldByName("VALORCONTROLEMODULO"),
                            conjunto.FieldByName(campoCusto),
                            &complexidades,
                            complexidades.FieldByName("Complexidade"),
                            fator};
    };
    // Fixed rows take their cost from VALORLANCAMENTO, while variable rows take it from
    // VALORCUSTODPTO.
    fixa_ = colunas("cdsCustoDptoConModFixoEmp", "VALORLANCAMENTO", "cdsEmpresaDptoFixo", execucao.TotalFixoTabela,
                    "pTotalValorComplexidadeFixo");
    variavel_ = colunas("cdsCustoDptoConModVariavelEmp", "VALORCUSTODPTO", "cdsEmpresaDptoVariavel",
                        execucao.TotalVariavelTabela, "pTotalValorComplexidadeVariavel");
}

double TnLinhasEmpresa::AjusteDaUltimaLinha() const {
    // FindKey by company code moves the complexity set's cursor to that company's record, which
    // the next line reads. If the company is not found, there is no adjustment.
    if (!fixa_.complexidades->FindKey({Variant(fixa_.empresa->AsInteger())})) return 0;
    const double valor = fixa_.custo->AsFloat() * fixa_.complexidade->AsFloat() * fixa_.fator;
    // The adjustment is the fixed table total minus the complexity of all earlier companies, this
    // company's fixed complexity so far, and this row's rounded value. For example, 1000.00 -
    // (600.00 + 0 + 399.99) gives 0.01.
    return execucao_.TotalFixoTabela - (ComplexidadeAcumulada + ComplexidadeFixo + Nutil::RoundValor(valor, 2));
}

TnLinhasEmpresa::ValoresLinha TnLinhasEmpresa::CalcularValorCobrar(TnParteCusto parte, TnMargem margem) const {
    const ColunasParte& colunas = Parte(parte);
    // Value-initialised, so an unweighted row has ponderada false and zero complexity, weight and
    // complexity value.
    ValoresLinha valores{};
    valores.custo = colunas.custo->AsFloat();
    // Margin to fraction: 15% becomes p = 0.15. For a cost of 200 this gives a profit of 30.00 and
    // a simple value of 230.00.
    const double p = Nutil::Dividir(margem.Percentual(), 100);
    valores.lucro = Nutil::RoundValor(valores.custo * p, 2);
    valores.valorSimples = Nutil::RoundValor(valores.custo * (p + 1), 2);
    valores.valorCobrar = valores.valorSimples;
    // Only modes "2" and "3" weight a row, and only when the row's company has a complexity
    // record.
    const bool pondera = pComplexidade_ == "2" || pComplexidade_ == "3";
    if (pondera && colunas.complexidades->FindKey({Variant(colunas.empresa->AsInteger())})) {
        valores.ponderada = true;
        valores.complexidade = colunas.complexidade->AsFloat();
        // Mode "2" weights by the raw complexity, and mode "3" also multiplies by the part's
        // factor. For example, in mode "2" a complexity of 1.5 on a cost of 200 gives a complexity
        // value of 300 and a charge of round(200 * 1.5 * 1.15) = 345.00. The profit stays at the
        // unweighted 30.00.
        valores.peso = pComplexidade_ == "2" ? valores.complexidade : valores.complexidade * colunas.fator;
        valores.valorComplexidade = valores.custo * valores.peso;
        valores.valorCobrar = Nutil::RoundValor(valores.custo * valores.peso * (p + 1), 2);
    }
    return valores;
}

// Both layouts' labels are kept filled whichever section is printed. A null section name skips
// that layout.
void TnLinhasEmpresa::Escrever(const char* secao22, const char* secao23, const std::string& texto) {
    if (secao22) execucao_.Legenda(secao22, texto);
    if (secao23) execucao_.Legenda(secao23, texto);
}

// Section 23 is the layout without complexity columns.
void TnLinhasEmpresa::ImprimirLinha() { execucao_.Imprimir(pComplexidade_ == "1" ? 23 : 22); }

// The sums of the part; a weighted fixed row adds its rounded complexity value plus the
// last row's adjustment.
void TnLinhasEmpresa::Somar(TnParteCusto parte, const ValoresLinha& valores) {
    const bool fixa = parte == TnParteCusto::Fixa;
    (fixa ? LucroFixo : LucroVariavel) += valores.lucro;
    (fixa ? CobrarFixo : CobrarVariavel) += valores.valorCobrar;
    // Unweighted rows add nothing to the complexity sums. This is why the total lines can test
    // those sums against 0 to decide whether they are weighted.
    if (!valores.ponderada) return;
    // Only fixed rows in mode "3" take AjusteUltimaLinha, with whatever value it holds at this
    // call.
    const double ajuste = fixa && pComplexidade_ == "3" ? AjusteUltimaLinha : 0.0;
    (fixa ? ComplexidadeFixo : ComplexidadeVariavel) += Nutil::RoundValor(valores.valorComplexidade, 2) + ajuste;
}

void TnLinhasEmpresa::ImprimirLinhaDepartamento(TnParteCusto parte, TnMargem margem) {
    const bool fixa = parte == TnParteCusto::Fixa;
    const ColunasParte& colunas = Parte(parte);
    // A variable row first blanks every section 22 label, so no text from the fixed rows stays on
    // it.
    if (!fixa) LimparDetalheEmpresa();
    const int departamento = colunas.departamento->AsInteger();
    // The department label is written only when the department changes from the shared UltimoDpto.
    // Otherwise the label keeps the text already written for that department.
    if (departamento != execucao_.UltimoDpto)
        Escrever("Departamento", "D15-1", RotuloDepartamento(departamento, colunas.descrDepartamento->AsString()));
    execucao_.UltimoDpto = departamento;
    const ValoresLinha valores = CalcularValorCobrar(parte, margem);
    Escrever("NroLcto", "D15-2", lancamentos(colunas.lancamentos->AsFloat()));
    Escrever("CustoDpto", "D15-3", dinheiro(valores.custo));
    Escrever("Margem", "D15-4", textoMargem(margem));
    Escrever("Lucro", "D15-5", dinheiro(valores.lucro));
    // Section 22 shows the weighted charge, while section 23 shows the plain cost-plus-margin
    // value.
    Escrever("VlrCobrar", nullptr, dinheiro(valores.valorCobrar));
    Escrever(nullptr, "D15-6", dinheiro(valores.valorSimples));
    if (valores.ponderada) {
        Escrever("Complexidade", nullptr, dinheiro(valores.complexidade));
        double mostrado = valores.valorComplexidade;
        // Fixed rows show the same rounded value plus adjustment that Somar adds, so the printed
        // rows add up to the fixed total.
        if (fixa) mostrado = Nutil::RoundValor(mostrado, 2) + (pComplexidade_ == "3" ? AjusteUltimaLinha : 0.0);
        Escrever("VlrComplexidade", nullptr, dinheiro(mostrado));
    } else {
        // This blanks the complexity columns, so a previous weighted row's values do not carry
        // over.
        LimparComplexidade();
    }
    CustoEmpresa += valores.custo;
    Somar(parte, valores);
    ImprimirLinha();
}

// Prints nothing itself. It builds the company's running cost and entry count and leaves the cost,
// profit and charge to the total lines.
void TnLinhasEmpresa::AcumularLinhaEmpresa(TnParteCusto parte, TnMargem margem) {
    const ColunasParte& colunas = Parte(parte);
    const ValoresLinha valores = CalcularValorCobrar(parte, margem);
    CustoEmpresa += valores.custo;
    LancamentosEmpresa += colunas.lancamentos->AsFloat();
    Escrever("NroLcto", "D15-2", lancamentos(LancamentosEmpresa));
    Escrever("Margem", "D15-4", textoMargem(margem));
    if (valores.ponderada) {
        Escrever("Complexidade", nullptr, dinheiro(valores.complexidade));
        // Unlike department lines, this shows the running company cost times the current row's
        // weight.
        Escrever("VlrComplexidade", nullptr, dinheiro(CustoEmpresa * valores.peso));
    } else {
        LimparComplexidade();
    }
    Somar(parte, valores);
}

// Department lines leave their own entry count in the entries column; a company's total line
// in department mode shows none.
void TnLinhasEmpresa::LimparLancamentosDoTotal() {
    if (execucao_.Quebra("2")) Escrever("NroLcto", "D15-2", "");
}

void TnLinhasEmpresa::LimparComplexidade() {
    Escrever("Complexidade", nullptr, "");
    Escrever("VlrComplexidade", nullptr, "");
}

// The figures of a total line: cost, profit and amount to charge, with the complexity value
// when the line is weighted.
void TnLinhasEmpresa::EscreverTotal(double custo, double lucro, double cobrar, bool ponderado, double complexidade) {
    // When the line is weighted, the charge goes only to section 22. Otherwise it also fills
    // section 23's charge column.
    Escrever("CustoDpto", "D15-3", dinheiro(custo));
    Escrever("Lucro", "D15-5", dinheiro(lucro));
    if (ponderado) {
        Escrever("VlrCobrar", nullptr, dinheiro(cobrar));
        Escrever("VlrComplexidade", nullptr, dinheiro(complexidade));
    } else {
        Escrever("VlrCobrar", "D15-6", dinheiro(cobrar));
        Escrever("VlrComplexidade", nullptr, "");
    }
}

void TnLinhasEmpresa::ImprimirTotalFixoEmpresa() {
    Escrever("Departamento", "D15-1", "Total Custos Fixos da Empresa");
    // Records the fixed cost here, because ImprimirTotalFixoVariavel shows this value as its cost.
    CustoFixoVariavel = CustoEmpresa;
    execucao_.Imprimir(11);
    LimparLancamentosDoTotal();
    // The line counts as weighted only when some fixed row added complexity.
    EscreverTotal(CustoEmpresa, LucroFixo, CobrarFixo, ComplexidadeFixo > 0, ComplexidadeFixo);
    ImprimirLinha();
}

void TnLinhasEmpresa::ImprimirTotalVariavelEmpresa() {
    Escrever("Departamento", "D15-1", "Total Custos Variáveis da Empresa");
    LimparLancamentosDoTotal();
    EscreverTotal(CustoEmpresa, LucroVariavel, CobrarVariavel, ComplexidadeVariavel > 0, ComplexidadeVariavel);
    ImprimirLinha();
}

// Only the fixed complexity sum decides whether the combined line is weighted.
void TnLinhasEmpresa::ImprimirTotalFixoVariavel() {
    Escrever("Departamento", "D15-1", "Total Custos Fixos/Variáveis");
    EscreverTotal(CustoFixoVariavel, LucroFixo + LucroVariavel, CobrarFixo + CobrarVariavel, ComplexidadeFixo > 0,
                  ComplexidadeFixo + ComplexidadeVariavel);
    Escrever("Complexidade", nullptr, "");
    Escrever("Margem", "D15-4", "");
    Escrever("NroLcto", "D15-2", "");
    ImprimirLinha();
    // The company's fixed complexity joins the running sum that AjusteDaUltimaLinha subtracts from
    // the table total. The company's fixed and variable sums then start again from 0.
    ComplexidadeAcumulada += ComplexidadeFixo;
    ComplexidadeVariavel = ComplexidadeFixo = CobrarFixo = CobrarVariavel = LucroFixo = LucroVariavel = 0;
}

void TnLinhasEmpresa::ImprimirCabecalhoEmpresas(const std::string& Titulo) {
    const bool departamento = Titulo == "Departamento";
    if (pComplexidade_ == "1") {
        execucao_.Legenda("D15-1", departamento ? "Departamento" : "");
        execucao_.Legenda("D15-2", "Nº Lcto");
        execucao_.Legenda("D15-3", "Custo Dpto");
        execucao_.Legenda("D15-4", "Margem");
        execucao_.Legenda("D15-5", "Lucro");
        execucao_.Legenda("D15-6", "Vlr Cobrar");
        execucao_.Imprimir(23);
    } else {
        execucao_.Legenda("Departamento", departamento ? "Departamento" : "");
        execucao_.Legenda("NroLcto", "Nº Lcto");
        execucao_.Legenda("CustoDpto", "Custo Dpto");
        execucao_.Legenda("Margem", "Margem");
        execucao_.Legenda("Lucro", "Lucro");
        execucao_.Legenda("Complexidade", "Complexidade");
        execucao_.Legenda("VlrComplexidade", "Vlr Complexidade");
        execucao_.Legenda("VlrCobrar", "Vlr Cobrar");
        execucao_.Imprimir(22);
    }
    // In department mode, section 11 follows the column titles.
    if (departamento) execucao_.Imprimir(11);
}

// Blanks every section 22 label.
void TnLinhasEmpresa::LimparDetalheEmpresa() {
    for (const char* objeto : {"Departamento", "NroLcto", "CustoDpto", "Margem", "Lucro", "Complexidade", "VlrComplexidade",
                               "VlrCobrar"})
        execucao_.Legenda(objeto, "");
}

// Blanks every section 23 label.
void TnLinhasEmpresa::LimparDetalheD15() {
    for (const char* objeto : {"D15-1", "D15-2", "D15-3", "D15-4", "D15-5", "D15-6"}) execucao_.Legenda(objeto, "");
}
