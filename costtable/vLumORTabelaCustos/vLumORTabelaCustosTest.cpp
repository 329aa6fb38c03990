// The office cost table on a literal cost module, against golden transcripts.
//
// The module's office: fixed costs 1500,00 (Contábil 900,00, Fiscal 600,00; salaries 1000,00,
// rent 500,00, energy 0 with a classification too long for the tree's description column),
// variable costs 150,00 (Contábil 60,00, Fiscal 90,00). The module-control set gives Fiscal
// 599,99 without entries, so its line takes the centavo that makes the column add up to the
// table's 1500,00. Per company: Alfa has fixed 89,95 + 10,05 = 100,00 and variable
// 30,00 + 20,00 = 50,00 (combined 150,00; at 10 % its 10,05 gives the profit 1,005 rounded to
// 1,01), Delta fixed 1400,00 without margin, Gama variable 100,00 only (second pass).
// Complexities: Alfa 1,5, Delta 2, Gama 2; with pComplexidade "3" the fixed factor is
// 1500 / 2950 and Delta's last line absorbs -0,01 so that the fixed complexity values add up
// to 1500,00.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/Golden.h"
#include "tests/support/TestDatabase.h"
#include "host/PluginDirectory.h"
#include "platform/datamodules/Nutilform.h"
#include "platform/util/Handles.h"

namespace {

using Campos = std::vector<std::pair<std::string, TFieldType>>;
using Linhas = std::vector<std::vector<Variant>>;

// A literal set made of field definitions, rows and index field names, which Preencher turns into
// a client data set; an empty indice leaves the set unindexed.
struct ConjuntoLiteral {
    Campos campos;
    Linhas linhas;
    std::string indice = "";
};

constexpr TFieldType I = TFieldType::ftInteger;
constexpr TFieldType S = TFieldType::ftString;
constexpr TFieldType F = TFieldType::ftFloat;

const Campos kConta = {{"CODIGOCUSTOESCRIT", I}, {"DESCRCUSTOESCRIT", S}, {"VALORCUSTO", F}};
const Campos kArvore = {{"CODIGODPTOESCRIT", I},   {"DESCRDPTOESCRIT", S}, {"CODIGOCUSTOESCRIT", I}, {"DESCRCUSTOESCRIT", S},
                        {"CLASSIFCUSTOESCRIT", S}, {"TIPOCUSTOESCRIT", I}, {"VALORCUSTO", F}};
const Campos kDepartamento = {{"CODIGODPTOESCRIT", I}, {"DESCRDPTOESCRIT", S}, {"VALORCUSTO", F}};
const Campos kControleModulo = {{"CODIGODPTOESCRIT", I}, {"DESCRDPTOESCRIT", S}, {"VALORCUSTODPTO", F},
                                {"VALORCONTROLEMODULO", I}, {"VALORLANCAMENTO", F}};
const Campos kComplexidade = {{"CODIGOEMPRESA", I}, {"CODIGODPTOESCRIT", I}, {"Complexidade", F}};

// Department and account columns with the value column named by the caller, because the fixed set
// calls it VALORCUSTO and the variable set TOTALCUSTO.
Campos departamentoConta(const char* valor) {
    return {{"CODIGODPTOESCRIT", I}, {"DESCRDPTOESCRIT", S}, {"CODIGOCUSTOESCRIT", I}, {"DESCRCUSTOESCRIT", S}, {valor, F}};
}

// Columns of an hours or pages set. Department columns are added only for the department layout,
// matching what localizarConjunto looks up, and the quantity is a large integer.
Campos uso(const char* quantidade, bool porDepartamento) {
    Campos campos = {{"CODIGOEMPRESA", I}, {"NOMEEMPRESA", S}};
    if (porDepartamento) campos.insert(campos.end(), {{"CODIGODPTOESCRIT", I}, {"DESCRDPTOESCRIT", S}});
    campos.emplace_back(quantidade, TFieldType::ftLargeint);
    return campos;
}

// What the literal module gives back; tests change parts of it.
struct DadosCusto {
    // The sets agree with one another: the accounts add up to 1500 fixed and 150 variable, and so
    // do the department sets and the level-1 rows of the trees. Each entry is created under its
    // key by the literal module's constructor.
    std::map<std::string, ConjuntoLiteral> conjuntos = {
        {"cdsCustoEscritFixo", {kConta, {{3, "Salários", 1000.0}, {7, "Aluguel", 500.0}, {8, "Energia", 0.0}}}},
        {"cdsCustoEscritVariavel", {kConta, {{13, "Cartório", 100.0}, {14, "Correios", 50.0}}}},
        {"cdsCustoFixo",
         {departamentoConta("VALORCUSTO"),
          {{1, "Contábil", 3, "Salários", 600.0}, {1, "Contábil", 7, "Aluguel", 300.0}, {2, "Fiscal", 3, "Salários", 400.0},
           {2, "Fiscal", 7, "Aluguel", 200.0}, {2, "Fiscal", 8, "Energia", 0.0}}}},
        {"cdsCustoVariavel",
         {departamentoConta("TOTALCUSTO"),
          {{1, "Contábil", 13, "Cartório", 60.0}, {2, "Fiscal", 13, "Cartório", 40.0}, {2, "Fiscal", 14, "Correios", 50.0}}}},
        {"cdsCustoDptoTotalFixo",
         {kArvore,
          {{0, "Escritório", 1, "Despesas Fixas", "1", 1, 1500.0},
           {0, "Escritório", 2, "Pessoal", "1.01", 1, 1000.0},
           {0, "Escritório", 6, "Ocupação", "1.02", 1, 500.0},
           {0, "Escritório", 5, "Reservas", "1.03", 1, 0.0},
           {1, "Contábil", 3, "Salários", "1.01.001", 2, 600.0},
           {1, "Contábil", 7, "Aluguel", "1.02.001", 2, 300.0},
           {2, "Fiscal", 3, "Salários", "1.01.001", 2, 400.0},
           {2, "Fiscal", 7, "Aluguel", "1.02.001", 2, 200.0},
           {2, "Fiscal", 8, "Energia", "1.02.0000000000000000000000000008", 2, 0.0}}}},
        {"cdsCustoDptoTotalVariavel",
         {kArvore,
          {{0, "Escritório", 11, "Despesas Variáveis", "2", 1, 150.0},
           {0, "Escritório", 12, "Clientes", "2.01", 1, 150.0},
           {1, "Contábil", 13, "Cartório", "2.01.001", 2, 60.0},
           {2, "Fiscal", 13, "Cartório", "2.01.001", 2, 40.0},
           {2, "Fiscal", 14, "Correios", "2.01.002", 2, 50.0}}}},
        {"cdsDptoFixo", {kDepartamento, {{1, "Contábil", 900.0}, {2, "Fiscal", 600.0}}}},
        {"cdsDptoVariavel", {kDepartamento, {{1, "Contábil", 60.0}, {2, "Fiscal", 90.0}}}},
        {"cdsCustoDptoConModFixo", {kControleModulo, {{1, "Contábil", 900.0, 90, 10.0}, {2, "Fiscal", 599.99, 0, 0.0}}}},
        {"cdsCustoDptoConModVariavel", {kControleModulo, {{1, "Contábil", 60.0, 30, 2.0}, {2, "Fiscal", 90.0, 0, 0.0}}}},
        {"cdsCustoDptoConModFixoEmp",
         {{{"CODIGOEMPRESA", I}, {"NOMEEMPRESA", S}, {"CODIGODPTOESCRIT", I}, {"DESCRDPTOESCRIT", S},
           {"VALORCONTROLEMODULO", I}, {"VALORLANCAMENTO", F}},
          {{1, "Alfa", 1, "Contábil", 6, 89.95}, {1, "Alfa", 2, "Fiscal", 1, 10.05}, {4, "Delta", 1, "Contábil", 3, 1400.0}}}},
        {"cdsCustoDptoConModVariavelEmp",
         {{{"CODIGOEMPRESA", I}, {"NOMEEMPRESA", S}, {"CODIGODPTOESCRIT", I}, {"DESCRDPTOESCRIT", S}, {"VALORCUSTODPTO", F},
           {"VALORCONTROLEMODULO", I}, {"VALORLANCAMENTO", F}},
          {{1, "Alfa", 1, "Contábil", 30.0, 3, 10.0}, {1, "Alfa", 2, "Fiscal", 20.0, 0, 0.0}, {3, "Gama", 2, "Fiscal", 100.0, 5, 20.0}}}},
        {"cdsEmpresaDptoFixo", {kComplexidade, {{1, 1, 1.5}, {4, 1, 2.0}}, "CODIGOEMPRESA;CODIGODPTOESCRIT"}},
        {"cdsEmpresaDptoVariavel", {kComplexidade, {{1, 1, 1.5}, {3, 2, 2.0}}, "CODIGOEMPRESA;CODIGODPTOESCRIT"}},
    };
    // Output parameters that Processar writes after the hours and pages addresses. 2950 is the
    // divisor of the fixed complexity factor, 1500 / 2950.
    std::map<std::string, std::string> saidas = {{"pTotalCustoFixo", "1500"},
                                                 {"pTotalCustoVariavel", "150"},
                                                 {"pTotalLancamento", "120"},
                                                 {"pTotalValorComplexidadeFixo", "2950"},
                                                 {"pTotalValorComplexidadeVariavel", "275"}};
    // Alfa's Contábil hours come in two rows; Alfa has pages without department; company 0
    // (the office) and Épsilon only have hours.
    ConjuntoLiteral temposPorDepartamento{uso("TEMPOUSO", true),
                                          {{0, "", 1, "Contábil", 600},
                                           {1, "Alfa", 1, "Contábil", 3600},
                                           {1, "Alfa", 1, "Contábil", 1800},
                                           {1, "Alfa", 2, "Fiscal", 900},
                                           {3, "Gama", 2, "Fiscal", 7200},
                                           {5, "Épsilon", 1, "Contábil", 1200}},
                                          "CODIGOEMPRESA;CODIGODPTOESCRIT"};
    // Variant() leaves Alfa's second pages row with a null department.
    ConjuntoLiteral paginasPorDepartamento{
        uso("QTDEPAGINA", true),
        {{1, "Alfa", 2, "Fiscal", 5}, {1, "Alfa", Variant(), "", 2}, {3, "Gama", 1, "Contábil", 4}},
        "CODIGOEMPRESA;CODIGODPTOESCRIT"};
    // The per-company hours are the department rows summed: Alfa has 3600 + 1800 + 900 = 6300
    // seconds. Its pages add up the same way, 5 + 2 = 7.
    ConjuntoLiteral temposPorEmpresa{uso("TEMPOUSO", false),
                                     {{0, "", 600}, {1, "Alfa", 6300}, {3, "Gama", 7200}, {5, "Épsilon", 1200}},
                                     "CODIGOEMPRESA"};
    ConjuntoLiteral paginasPorEmpresa{uso("QTDEPAGINA", false), {{1, "Alfa", 7}, {3, "Gama", 4}}, "CODIGOEMPRESA"};
};

// Rebuilds the set from scratch. The index is dropped before the field definitions change and set
// again only after every row is appended, so a reused set, such as the hours and pages sets on
// each Processar, takes the new layout. String fields are 60 wide; every other field gets size 0.
void Preencher(TnClientDataSet& conjunto, const ConjuntoLiteral& literal) {
    conjunto.Close();
    conjunto.SetIndexFieldNames("");
    conjunto.FieldDefs().Clear();
    for (const auto& [nome, tipo] : literal.campos) conjunto.FieldDefs().Add(nome, tipo, tipo == S ? 60 : 0);
    conjunto.CreateDataSet();
    for (const auto& linha : literal.linhas) conjunto.AppendRecord(linha);
    conjunto.SetIndexFieldNames(literal.indice);
}

// A cost module that gives back literal sets; counts the modules alive.
class TnModuloCustosLiteral : public TnDMPowerParam {
public:
    // Members are initialized in declaration order, so the two handles take the addresses of
    // references that are already bound. The hours and pages sets are only filled in Processar,
    // because their layout depends on pQuebra.
    explicit TnModuloCustosLiteral(const DadosCusto& dados)
        : dados_(dados), tempos_(CriarResultado("cdsTempoUso")), paginas_(CriarResultado("cdsImpressaoRelat")),
          enderecoTempos_(&tempos_), enderecoPaginas_(&paginas_) {
        for (const auto& [nome, literal] : dados.conjuntos) Preencher(CriarResultado(nome), literal);
        // The CostTable fixture checks at teardown that this count is back to zero, so every
        // module created during a test must also be destroyed within it.
        ++vivos;
    }
    ~TnModuloCustosLiteral() override { --vivos; }

    void Processar() override {
        // pQuebra "2" picks the department layouts; any other value picks the per-company ones.
        const bool porDepartamento = Param("pQuebra") == "2";
        Preencher(tempos_, porDepartamento ? dados_.temposPorDepartamento : dados_.temposPorEmpresa);
        Preencher(paginas_, porDepartamento ? dados_.paginasPorDepartamento : dados_.paginasPorEmpresa);
        PowerParam().SetValues("cdsTempoUso", Handles::TextoEndereco(enderecoTempos_.Valor()));
        PowerParam().SetValues("cdsImpressaoRelat", Handles::TextoEndereco(enderecoPaginas_.Valor()));
        // The outputs are written last, so a test that puts cdsTempoUso into saidas replaces the
        // real address, as HoursSetHandedBackAsAnAddressThatNamesNothing does.
        for (const auto& [nome, valor] : dados_.saidas) PowerParam().SetValues(nome, valor);
    }

    static inline int vivos = 0;

private:
    // Refers to the fixture's DadosCusto, so any changes a test makes before printing reach the
    // module; the fixture must outlive every module built on it.
    const DadosCusto& dados_;
    TnClientDataSet& tempos_;
    TnClientDataSet& paginas_;
    TnHandleRegistrado enderecoTempos_;
    TnHandleRegistrado enderecoPaginas_;
};

const std::string kPlugin = "vLumORTabelaCustos";

std::string golden(const std::string& nome) { return "costtable/vLumORTabelaCustos/golden/" + nome; }

// Prepends the test competence to the parameters, so every case prints the same period.
ParameterValues marco(ParameterValues parametros) {
    parametros.insert(parametros.begin(), {"pCompet", "01/03/2025"});
    return parametros;
}

}  // namespace

class CostTable : public ::testing::Test {
protected:
    ~CostTable() override { EXPECT_EQ(TnModuloCustosLiteral::vivos, 0); }

    TestDatabase database{"tabelacustos.sql"};
    DadosCusto dados;
    // The factory builds each literal module on this fixture's dados.
    TnSubstituicaoDM substituto{"TvLumDPCustoFixoCustoVariavel",
                                [this] { return std::make_unique<TnModuloCustosLiteral>(dados); }};
};

TEST_F(CostTable, ListingsByAccountAndByDepartment) {
    // pTipo "3" prints the synthetic department listing, because only "1" selects an analytic one.
    // pDigitImport "9" leaves the title without an origins suffix.
    const std::vector<std::pair<ParameterValues, std::string>> casos = {
        {{{"pQuebraTotDpto", "1"}, {"pTipo", "2"}, {"pDigitImport", "13"}}, "contas-sintetico.jsonl"},
        {{{"pQuebraTotDpto", "1"}, {"pTipo", "1"}, {"pOrdenar", "2"}, {"pDigitImport", "2"}}, "contas-analitico.jsonl"},
        {{{"pQuebraTotDpto", "1"}, {"pTipo", "1"}, {"pOrdenar", "3"}, {"pQuebrarLinhaTitulo", "1"}}, "contas-arvore.jsonl"},
        {{{"pQuebraTotDpto", "2"}, {"pTipo", "3"}, {"pDigitImport", "12"}}, "departamentos-sintetico.jsonl"},
        {{{"pQuebraTotDpto", "2"}, {"pTipo", "1"}, {"pOrdenar", "1"}, {"pDigitImport", "23"}}, "departamentos-analitico.jsonl"},
        {{{"pQuebraTotDpto", "2"}, {"pTipo", "1"}, {"pOrdenar", "3"}, {"pDigitImport", "9"}}, "departamentos-arvore.jsonl"},
    };
    for (const auto& [parametros, arquivo] : casos) {
        SCOPED_TRACE(arquivo);
        ExpectGoldenTranscript({kPlugin, marco(parametros), golden(arquivo)});
    }
}

TEST_F(CostTable, DepartmentMissingFromTheTotalsCountsAsZero) {
    auto& totais = dados.conjuntos["cdsDptoVariavel"].linhas;
    // Drops Contábil's 60,00, the first row of the variable department totals.
    totais.erase(totais.begin());
    ExpectGoldenTranscript({kPlugin, marco({{"pQuebraTotDpto", "2"}, {"pTipo", "1"}, {"pOrdenar", "2"}}),
                            golden("departamentos-analitico-sem-total.jsonl")});
}

TEST_F(CostTable, PerCompanyDemonstrative) {
    const std::vector<std::pair<ParameterValues, std::string>> casos = {
        {{{"pQuebra", "2"}, {"pDemonstrar", "1"}, {"pComplexidade", "3"}}, "empresas-departamento.jsonl"},
        {{{"pQuebra", "1"}, {"pDemonstrar", "1"}, {"pComplexidade", "2"}}, "empresas-total.jsonl"},
        {{{"pQuebra", "2"}, {"pDemonstrar", "0"}, {"pComplexidade", "1"}}, "empresas-sem-complexidade.jsonl"},
    };
    for (const auto& [parametros, arquivo] : casos) {
        SCOPED_TRACE(arquivo);
        // Every per-company case sits on the analytic listing by account, ordered by "1". The
        // case-specific parameters come after these, and the final text check repeats the first
        // case without pOrdenar.
        ParameterValues todos = {{"pQuebraTotDpto", "1"}, {"pTipo", "1"}, {"pOrdenar", "1"}};
        todos.insert(todos.end(), parametros.begin(), parametros.end());
        ExpectGoldenTranscript({kPlugin, marco(todos), golden(arquivo)});
    }
    ExpectGoldenText({kPlugin,
                      marco({{"pQuebraTotDpto", "1"}, {"pTipo", "1"}, {"pQuebra", "2"}, {"pDemonstrar", "1"},
                             {"pComplexidade", "3"}}),
                      golden("empresas-departamento.txt")});
}

// The total lines of the per-company demonstrative (sections 22 and 23), with every caption.
std::vector<std::vector<std::pair<std::string, std::string>>> linhasDeTotal(const ParameterValues& parametros) {
    // Prints directly rather than through a golden file. Of sections 22 and up, it keeps only
    // those whose first caption starts with "Total "; rfind with position 0 is a prefix test.
    const PluginLibrary plugin(PluginPath(DefaultPluginDirectory(), kPlugin));
    const PrintedReport impresso = PrintReport(plugin, ReportDefinition::Load(DefinitionPath(kPlugin)), marco(parametros));
    std::vector<std::vector<std::pair<std::string, std::string>>> linhas;
    for (const TkpxEvent& evento : impresso.Report->Events())
        if (const auto* secao = std::get_if<TkpxSectionPrinted>(&evento); secao && secao->Section >= 22) {
            const std::string rotulo = secao->Captions.front().second;
            if (rotulo.rfind("Total ", 0) == 0) linhas.emplace_back(secao->Captions.begin(), secao->Captions.end());
        }
    return linhas;
}

// Rows of the office itself (company 0, without margin, complexity 3) at the start of both
// per-company sets are printed without a heading; none of their cost, amount or complexity
// reaches the totals of the companies that follow. By hand, with pComplexidade
// "2": Alfa's fixed total is cost 100,00, profit 10,01, amount 165,00; Gama's variable total
// cost 100,00, profit 12,50, amount 225,00.
TEST_F(CostTable, RowsOfCompanyZeroLeaveTheNextCompanysTotalsAlone) {
    for (const char* quebra : {"1", "2"})
        for (const char* complexidade : {"2", "3"}) {
            SCOPED_TRACE(std::string("pQuebra ") + quebra + ", pComplexidade " + complexidade);
            const ParameterValues parametros = {{"pQuebraTotDpto", "1"}, {"pTipo", "1"}, {"pQuebra", quebra},
                                                {"pComplexidade", complexidade}};
            // dados is reset on each pass, because the previous pass inserted the company-0 rows
            // into it.
            dados = DadosCusto{};
            // The expected lines are taken before the company-0 rows are added, so the comparison
            // shows whether those rows leak into any total.
            const auto esperadas = linhasDeTotal(parametros);
            auto& fixas = dados.conjuntos["cdsCustoDptoConModFixoEmp"].linhas;
            auto& variaveis = dados.conjuntos["cdsCustoDptoConModVariavelEmp"].linhas;
            // The company-0 rows go to the front of both per-company sets and both complexity
            // sets, with large amounts, so any leak would change the printed totals.
            fixas.insert(fixas.begin(), {0, "Escritório", 1, "Contábil", 10, 1000.0});
            variaveis.insert(variaveis.begin(), {0, "Escritório", 1, "Contábil", 1000.0, 10, 100.0});
            for (const char* complexidades : {"cdsEmpresaDptoFixo", "cdsEmpresaDptoVariavel"})
                dados.conjuntos[complexidades].linhas.insert(dados.conjuntos[complexidades].linhas.begin(), {0, 1, 3.0});

            const auto linhas = linhasDeTotal(parametros);
            EXPECT_EQ(linhas, esperadas);
            // Values are checked only with pComplexidade "2", and the size guard keeps rows 0 and
            // 5 in range. The expected profit 10,01 matches rounding each line: 89,95 at 10 % is
            // 8,995, which gives 9,00, and 10,05 gives 1,01. Rounding the 100,00 total at once
            // would give 10,00.
            if (std::string(complexidade) != "2" || linhas.size() < 6) continue;
            // An object missing from the line gives "?", which fails the comparisons below instead
            // of reading past the captions.
            auto coluna = [&](size_t linha, const std::string& objeto) {
                for (const auto& [nome, texto] : linhas[linha])
                    if (nome == objeto) return texto;
                return std::string("?");
            };
            EXPECT_EQ(coluna(0, "Departamento"), "Total Custos Fixos da Empresa");
            EXPECT_EQ(coluna(0, "CustoDpto") + " " + coluna(0, "Lucro") + " " + coluna(0, "VlrCobrar"), "100,00 10,01 165,00");
            EXPECT_EQ(coluna(5, "Departamento"), "Total Custos Variáveis da Empresa");
            EXPECT_EQ(coluna(5, "CustoDpto") + " " + coluna(5, "Lucro") + " " + coluna(5, "VlrCobrar"), "100,00 12,50 225,00");
        }
}

TEST_F(CostTable, HoursAndPagesWithoutPerCompanyCosts) {
    // With both per-company cost sets empty, only the hours and pages sets feed the demonstrative.
    dados.conjuntos["cdsCustoDptoConModFixoEmp"].linhas.clear();
    dados.conjuntos["cdsCustoDptoConModVariavelEmp"].linhas.clear();
    const std::vector<std::pair<ParameterValues, std::string>> casos = {
        {{{"pQuebra", "1"}, {"pCodigoEmpresa", ""}}, "sem-custo-empresa.jsonl"},
        {{{"pQuebra", "2"}, {"pCodigoEmpresa", " 1-3 "}}, "sem-custo-departamento-faixa.jsonl"},
    };
    for (const auto& [parametros, arquivo] : casos) {
        SCOPED_TRACE(arquivo);
        ParameterValues todos = {{"pQuebraTotDpto", "2"}, {"pTipo", "1"}, {"pDemonstrar", "1"}};
        todos.insert(todos.end(), parametros.begin(), parametros.end());
        ExpectGoldenTranscript({kPlugin, marco(todos), golden(arquivo)});
    }
}

TEST_F(CostTable, PageHeaderHandlerLastsForTheRunOnly) {
    const ReportDefinition definicao = ReportDefinition::Load(DefinitionPath(kPlugin));
    const PluginLibrary plugin(PluginPath(DefaultPluginDirectory(), kPlugin));
    // The second pass sets a fixed total that is not a number, so the run throws. In both passes
    // the report's own handler must stay silent during the run and must answer once it is over.
    for (const std::string total : {"1500", "abc"}) {
        SCOPED_TRACE(total);
        dados.saidas["pTotalCustoFixo"] = total;
        std::unique_ptr<TkpxReport> relatorio = definicao.BuildReport();
        FillParameters(definicao, *relatorio, marco({{"pQuebraTotDpto", "1"}, {"pTipo", "1"}, {"pQuebra", "0"}}));
        int chamadas = 0;
        relatorio->OnBeforeSection = [&chamadas](TObject*, int) { ++chamadas; };
        try {
            plugin.Imprimir(relatorio->Handle());
            // Only the numeric pass gets past Imprimir.
            EXPECT_EQ(total, "1500");
        } catch (const Exception& erro) {
            EXPECT_EQ(erro.Message(), "'abc' não é um valor de ponto flutuante válido");
        }
        EXPECT_EQ(chamadas, 0);
        ASSERT_TRUE(relatorio->OnBeforeSection);
        // Calling the handler after the run proves that the report's own handler was put back.
        relatorio->OnBeforeSection(nullptr, 1);
        EXPECT_EQ(chamadas, 1);
    }
}

TEST_F(CostTable, CompetenceThatIsNoDate) {
    EXPECT_EQ(PrintError(kPlugin, {{"pCompet", "31/02/2025"}, {"pTipo", "2"}}), "pCompet (Competência): '31/02/2025' não é uma data válida");
}

TEST_F(CostTable, LastLineAbsorbsTheComplexityRoundingOnlyForAllCompanies) {
    const PluginLibrary plugin(PluginPath(DefaultPluginDirectory(), kPlugin));
    const ReportDefinition definicao = ReportDefinition::Load(DefinitionPath(kPlugin));
    // With no company filter, Delta's line absorbs the rounding and prints 1.423,72. With the
    // filter "1;4" it keeps its own value: 1400 × complexity 2 × 1500 / 2950 = 1423,7288, which
    // prints as 1.423,73.
    for (const auto& [inclusao, esperado] : std::vector<std::pair<std::string, std::string>>{{"", "1.423,72"}, {"1;4", "1.423,73"}}) {
        SCOPED_TRACE(inclusao);
        const PrintedReport impresso = PrintReport(
            plugin, definicao,
            marco({{"pQuebraTotDpto", "1"}, {"pTipo", "1"}, {"pQuebra", "2"}, {"pComplexidade", "3"}, {"pCodigoEmpresa", inclusao}}));
        // Delta's line, the last fixed line, is the last department line of Contábil.
        std::string ultimaLinha;
        // Each section-22 line labelled "0001 Contábil" overwrites ultimaLinha, so the last one
        // printed remains.
        for (const TkpxEvent& evento : impresso.Report->Events())
            if (const auto* secao = std::get_if<TkpxSectionPrinted>(&evento); secao && secao->Section == 22)
                for (const auto& [objeto, texto] : secao->Captions)
                    if (objeto == "VlrComplexidade" && secao->Captions.front().second == "0001 Contábil") ultimaLinha = texto;
        EXPECT_EQ(ultimaLinha, esperado);
    }
}

TEST_F(CostTable, HoursSetHandedBackAsAnAddressThatNamesNothing) {
    // Processar writes saidas after the real address, so this value replaces it and
    // localizarConjunto has to resolve an address that names nothing.
    dados.saidas["cdsTempoUso"] = "12345";
    EXPECT_EQ(PrintError(kPlugin, marco({{"pQuebraTotDpto", "2"}, {"pTipo", "1"}, {"pQuebra", "1"}, {"pDemonstrar", "1"}})),
              "O texto de endereço '12345' não indica um objeto TnClientDataSet ativo.");
}
