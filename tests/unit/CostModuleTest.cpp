// The cost data module on a small office whose figures are worked out here.
//
// March 2025. Fixed costs: salaries 1000,00 (Contábil), 600,00 (Fiscal), 300,00 (Pessoal) and
// rent 400,00 without department, which goes to the departments in proportion to their own
// costs (1000 : 600 : 300) in whole centavos: 210,53 + 126,31 + 63,16 (the two centavos left
// after rounding down go to the largest remainders, Pessoal's 0,79 and Contábil's 0,63).
// Department totals: 1210,53, 726,31, 363,16 = 2300,00.
//
// Entries: Contábil 80 for Alfa (60 automatic, 20 typed) and 20 imported for Beta; Fiscal 50
// typed for Beta; 10 automatic for Alfa without department. 160 in all: Alfa 90, Beta 70.
// Shares of the fixed costs: Contábil 1210,53 by 80 : 20 = 968,42 + 242,11; Fiscal all Beta's;
// Pessoal, without entries, over all entries by 90 : 70 = 204,28 + 158,88.
//
// Variable costs: Alfa 50,00 (Contábil) and 10,00 without department (split 5,00 + 5,00 by the
// departments' 50 : 50), Beta 30,00 and Gama 20,00 (Fiscal): 110,00.
//
// Complexity per company (of its first department): Alfa 1,5, Beta 1,0, Gama 2,0. Fixed:
// 1172,70 x 1,5 + 1127,30 x 1 = 2886,35; variable: 60 x 1,5 + 30 x 1 + 20 x 2 = 160.

#include <gtest/gtest.h>

#include "ScriptDatabase.h"
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "db/DemoDatabase.h"
#include "platform/data/Nutildb.h"
#include "platform/datamodules/Nutilform.h"
#include "platform/util/Handles.h"

namespace {

// Seeds the office described above. The April rows (cost 999,00, variable 99,00, 99 entries, 7777
// seconds of use) fall outside the March competence and appear in no expected figure. TEMPOUSO row
// 4 books 900 seconds to company 0, which has no EMPRESA row.
const char* const kEscritorio = R"(
INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Alfa'), (2, 'Beta'), (3, 'Gama');
INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, APELIDOESTAB) VALUES (1, 1, 'Matriz'), (2, 1, 'Matriz'), (3, 1, 'Matriz');
INSERT INTO DEPARTAMENTOESCRIT (CODIGODPTOESCRIT, DESCRDPTOESCRIT) VALUES (1, 'Contábil'), (2, 'Fiscal'), (3, 'Pessoal');
INSERT INTO USUARIO VALUES (1, 'ANA', 'Ana', 100);
INSERT INTO ATIVIDADE VALUES (1, 'Escrituração', 1), (2, 'Apuração', 2);
INSERT INTO CUSTOESCRIT (CODIGOCUSTOESCRIT, DESCRCUSTOESCRIT, CLASSIFCUSTOESCRIT, TIPOCUSTOESCRIT) VALUES (1, 'Despesas Fixas', '1', 1), (10, 'Salários', '1.01', 2), (11, 'Aluguel', '1.02', 2),
                               (2, 'Despesas Variáveis', '2', 1), (20, 'Cartório', '2.01', 2);
INSERT INTO CUSTOESCRITFIXO VALUES (1, '2025-03-01', 10, 1, 1000.00), (2, '2025-03-01', 10, 2, 600.00),
  (3, '2025-03-01', 11, NULL, 400.00), (4, '2025-03-01', 10, 3, 300.00), (5, '2025-04-01', 10, 1, 999.00);
INSERT INTO CUSTOESCRITAPONT VALUES (1, '2025-03-03', 1, 20, 1, NULL, 50.00), (2, '2025-03-04', 1, 20, NULL, NULL, 10.00),
  (3, '2025-03-05', 2, 20, 2, NULL, 30.00), (4, '2025-03-31', 3, 20, 2, NULL, 20.00), (5, '2025-04-01', 1, 20, 1, NULL, 99.00);
INSERT INTO LANCAMENTOMODULO VALUES (1, '2025-03-10', 1, 1, 1, 1, 1, NULL, 1, 60), (2, '2025-03-11', 1, 1, 1, 1, 2, NULL, 1, 20),
  (3, '2025-03-12', 2, 1, 1, 1, 3, NULL, 1, 20), (4, '2025-03-13', 2, 1, 1, 4, 2, NULL, 2, 50),
  (5, '2025-03-14', 1, 1, 1, 1, 1, NULL, NULL, 10), (6, '2025-04-01', 1, 1, 1, 1, 1, NULL, 1, 99);
INSERT INTO COMPLEXIDADEEMPRESADPTO VALUES (1, 1, 1.5), (1, 2, 2.0), (2, 2, 1.0), (3, 1, 2.0);
INSERT INTO TEMPOUSO VALUES (1, 1, 1, 1, '2025-03-10', 3600), (2, 1, 1, 1, '2025-03-11', 1800), (3, 1, 1, NULL, '2025-03-12', 600),
  (4, 1, 0, 1, '2025-03-12', 900), (5, 1, 1, 1, '2025-04-01', 7777);
INSERT INTO IMPRESSAORELAT VALUES (1, '2025-03-05', 1, 2, 1, 5), (2, '2025-03-06', 2, NULL, 1, 3);
)";

// The rows of a set in its current order, the given columns as shown, joined by "|".
std::vector<std::string> Linhas(TnClientDataSet& conjunto, const std::vector<std::string>& campos) {
    // Moves the cursor from First to Eof, so a caller that needs a record afterwards must locate
    // it again, as the tests do with FindKey.
    std::vector<std::string> linhas;
    for (conjunto.First(); !conjunto.Eof(); conjunto.Next()) {
        std::string linha;
        // DisplayText gives the shown form with a decimal comma, so 1210.53 is compared as
        // "1210,53" and a whole value as "1000".
        for (const std::string& campo : campos) linha += (linha.empty() ? "" : "|") + conjunto.FieldByName(campo)->DisplayText();
        linhas.push_back(linha);
    }
    return linhas;
}

// Sorts a copy for sets whose record order the module does not fix, so that only their content is
// compared.
std::vector<std::string> Ordenadas(std::vector<std::string> linhas) {
    std::sort(linhas.begin(), linhas.end());
    return linhas;
}

class CostModule : public ::testing::Test {
protected:
    // One database serves the whole suite; it is built before any test's connection and freed
    // after the last test.
    static void SetUpTestSuite() { database_ = std::make_unique<ScriptDatabase>("vlum-custos", kEscritorio, true); }
    static void TearDownTestSuite() { database_.reset(); }

    TnDMPowerParam& Processar(const std::vector<std::pair<std::string, std::string>>& parametros) {
        // Each call builds a fresh module by class name, and assigning it to modulo_ destroys the
        // previous one, so a reference returned earlier is stale after the next call.
        modulo_ = Nutilform::CriarDMNovo("TvLumDPCustoFixoCustoVariavel");
        // The default competence is set before the loop, so a pCompet among parametros overrides
        // it.
        modulo_->PowerParam().SetValues("pCompet", "15/03/2025");
        for (const auto& [nome, valor] : parametros) modulo_->PowerParam().SetValues(nome, valor);
        modulo_->Processar();
        return *modulo_;
    }
    TnClientDataSet& Conjunto(const std::string& nome) {
        // Searches the module of the last Processar call, and a missing name is reported together
        // with that name.
        TnClientDataSet* conjunto = modulo_->FindComponent(nome);
        EXPECT_NE(conjunto, nullptr) << nome;
        return *conjunto;
    }

    static inline std::unique_ptr<ScriptDatabase> database_;
    // Opened for each test on the suite's database, which SetUpTestSuite has already built when
    // the fixture is constructed.
    Nutildb::TnConexao conexao_{database_->Path()};
    std::unique_ptr<TnDMPowerParam> modulo_;
};

TEST_F(CostModule, OfficeCostsByAccountDepartmentAndTree) {
    TnDMPowerParam& modulo = Processar({});
    // 2300 is the three salaries (1000 + 600 + 300) plus the 400 rent; 110 is 50 + 10 + 30 + 20.
    EXPECT_EQ(modulo.Param("pTotalCustoFixo"), "2300");
    EXPECT_EQ(modulo.Param("pTotalCustoVariavel"), "110");
    const std::vector<std::string> conta = {"CODIGOCUSTOESCRIT", "DESCRCUSTOESCRIT", "VALORCUSTO"};
    // Salaries sum to 1900 across the departments, and rent keeps its 400 although it has no
    // department.
    EXPECT_EQ(Linhas(Conjunto("cdsCustoEscritFixo"), conta),
              (std::vector<std::string>{"10|Salários|1900", "11|Aluguel|400"}));
    EXPECT_EQ(Linhas(Conjunto("cdsCustoEscritVariavel"), conta), (std::vector<std::string>{"20|Cartório|110"}));
    EXPECT_EQ(Linhas(Conjunto("cdsDptoFixo"), {"CODIGODPTOESCRIT", "DESCRDPTOESCRIT", "VALORCUSTO"}),
              (std::vector<std::string>{"1|Contábil|1210,53", "2|Fiscal|726,31", "3|Pessoal|363,16"}));
    // Each department's variable cost is its own plus half of Alfa's 10,00: Contábil 50 + 5, and
    // Fiscal 30 + 20 + 5, so both come to 55.
    EXPECT_EQ(Linhas(Conjunto("cdsDptoVariavel"), {"CODIGODPTOESCRIT", "VALORCUSTO"}),
              (std::vector<std::string>{"1|55", "2|55"}));
    EXPECT_EQ(Linhas(Conjunto("cdsCustoFixo"), {"CODIGODPTOESCRIT", "CODIGOCUSTOESCRIT", "VALORCUSTO"}),
              (std::vector<std::string>{"1|10|1000", "1|11|210,53", "2|10|600", "2|11|126,31", "3|10|300", "3|11|63,16"}));
    EXPECT_EQ(Linhas(Conjunto("cdsCustoVariavel"), {"CODIGODPTOESCRIT", "DESCRCUSTOESCRIT", "TOTALCUSTO"}),
              (std::vector<std::string>{"1|Cartório|55", "2|Cartório|55"}));
    const std::vector<std::string> arvore = {"CODIGODPTOESCRIT", "CODIGOCUSTOESCRIT", "CLASSIFCUSTOESCRIT", "TIPOCUSTOESCRIT",
                                             "VALORCUSTO"};
    // The row with department 0 is root account 1 carrying the whole 2300; the other rows are the
    // leaves of each department.
    EXPECT_EQ(Ordenadas(Linhas(Conjunto("cdsCustoDptoTotalFixo"), arvore)),
              (std::vector<std::string>{"0|1|1|1|2300", "1|10|1.01|2|1000", "1|11|1.02|2|210,53", "2|10|1.01|2|600",
                                        "2|11|1.02|2|126,31", "3|10|1.01|2|300", "3|11|1.02|2|63,16"}));
    EXPECT_EQ(Ordenadas(Linhas(Conjunto("cdsCustoDptoTotalVariavel"), arvore)),
              (std::vector<std::string>{"0|2|2|1|110", "1|20|2.01|2|55", "2|20|2.01|2|55"}));
}

TEST_F(CostModule, CostPerEntryPerDepartmentAndCompany) {
    TnDMPowerParam& modulo = Processar({});
    // 160 also counts entry 5, which has no department, while the department sets below count only
    // 100 and 50.
    EXPECT_EQ(modulo.Param("pTotalLancamento"), "160");
    const std::vector<std::string> departamento = {"CODIGODPTOESCRIT", "VALORCUSTODPTO", "VALORCONTROLEMODULO",
                                                   "VALORLANCAMENTO"};
    // VALORLANCAMENTO is VALORCUSTODPTO divided by VALORCONTROLEMODULO: 1210,53 / 100 = 12,1053
    // and 726,31 / 50 = 14,5262. Pessoal, with no entries, gets 0 instead of a division by zero.
    EXPECT_EQ(Linhas(Conjunto("cdsCustoDptoConModFixo"), departamento),
              (std::vector<std::string>{"1|1210,53|100|12,1053", "2|726,31|50|14,5262", "3|363,16|0|0"}));
    // The same division applies to variable costs: 55 / 100 = 0,55 and 55 / 50 = 1,1. Pessoal has
    // no variable cost and so no row.
    EXPECT_EQ(Linhas(Conjunto("cdsCustoDptoConModVariavel"), departamento),
              (std::vector<std::string>{"1|55|100|0,55", "2|55|50|1,1"}));
    EXPECT_EQ(Linhas(Conjunto("cdsCustoDptoConModFixoEmp"),
                     {"CODIGOEMPRESA", "NOMEEMPRESA", "CODIGODPTOESCRIT", "VALORCONTROLEMODULO", "VALORLANCAMENTO"}),
              (std::vector<std::string>{"1|Alfa|1|80|968,42", "1|Alfa|3|0|204,28", "2|Beta|1|20|242,11",
                                        "2|Beta|2|50|726,31", "2|Beta|3|0|158,88"}));
    // Per company, the divisor is that company's entries in the department: Alfa's Contábil gives
    // 55 / 80 = 0,6875 and Beta's Fiscal gives 30 / 50 = 0,6. Alfa's 5 in Fiscal and Gama's 20
    // have no entries behind them and give 0.
    EXPECT_EQ(Linhas(Conjunto("cdsCustoDptoConModVariavelEmp"),
                     {"CODIGOEMPRESA", "CODIGODPTOESCRIT", "VALORCUSTODPTO", "VALORCONTROLEMODULO", "VALORLANCAMENTO"}),
              (std::vector<std::string>{"1|1|55|80|0,6875", "1|2|5|0|0", "2|2|30|50|0,6", "3|2|20|0|0"}));
}

TEST_F(CostModule, ComplexityPerCompanyFoundByCompanyAlone) {
    TnDMPowerParam& modulo = Processar({{"pComplexidade", "3"}});
    EXPECT_EQ(modulo.Param("pTotalValorComplexidadeFixo"), "2886,35");
    EXPECT_EQ(modulo.Param("pTotalValorComplexidadeVariavel"), "160");
    EXPECT_EQ(modulo.Param("pComplexidade"), "3");
    TnClientDataSet& fixo = Conjunto("cdsEmpresaDptoFixo");
    // The fixed set has no row for Gama, while the variable set, where Gama has its 20,00, does.
    EXPECT_EQ(Linhas(fixo, {"CODIGOEMPRESA", "CODIGODPTOESCRIT", "Complexidade"}),
              (std::vector<std::string>{"1|1|1,5", "1|2|2", "2|2|1"}));
    // Keyed by company alone, the search lands on Alfa's first department, whose 1,5 is the
    // complexity used for Alfa.
    ASSERT_TRUE(fixo.FindKey({Variant(1)}));
    EXPECT_EQ(fixo.FieldByName("Complexidade")->AsFloat(), 1.5);
    EXPECT_EQ(Linhas(Conjunto("cdsEmpresaDptoVariavel"), {"CODIGOEMPRESA", "CODIGODPTOESCRIT"}),
              (std::vector<std::string>{"1|1", "1|2", "2|2", "3|1"}));
}

TEST_F(CostModule, OriginsOfTheEntriesThatCount) {
    // Two origins count 70 entries each and the third counts 20, so "1;3" gives 90. "123", the
    // empty text and the invalid "x" all give the full 160.
    const std::vector<std::pair<std::string, std::string>> casos = {
        {"", "160"}, {"1", "70"}, {"2", "70"}, {"3", "20"}, {"1;3", "90"}, {"123", "160"}, {"x", "160"}};
    for (const auto& [digitos, total] : casos) {
        SCOPED_TRACE(digitos);
        EXPECT_EQ(Processar({{"pDigitImport", digitos}}).Param("pTotalLancamento"), total);
    }
    Processar({{"pDigitImport", "2"}});
    // With digit 2, only Alfa's 20 and Beta's 50 entries count. Contábil therefore goes whole to
    // Alfa, and Pessoal's 363,16 splits 20 : 70 and 50 : 70, which gives 103,76 and 259,4.
    EXPECT_EQ(Linhas(Conjunto("cdsCustoDptoConModFixoEmp"), {"CODIGOEMPRESA", "CODIGODPTOESCRIT", "VALORLANCAMENTO"}),
              (std::vector<std::string>{"1|1|1210,53", "1|3|103,76", "2|2|726,31", "2|3|259,4"}));
}

TEST_F(CostModule, CompanyFilterNarrowsThePerCompanySetsOnly) {
    // Blanks around the range are ignored, and "2 - 3" keeps Beta and Gama.
    TnDMPowerParam& modulo = Processar({{"pCodigoEmpresa", " 2 - 3 "}});
    EXPECT_EQ(modulo.Param("pTotalCustoFixo"), "2300");
    EXPECT_EQ(modulo.Param("pTotalLancamento"), "160");
    EXPECT_EQ(modulo.Param("pTotalValorComplexidadeFixo"), "2886,35");
    // Totals and the department sets ignore the filter; only the per-company sets lose Alfa's
    // rows.
    EXPECT_EQ(Conjunto("cdsCustoDptoConModFixo").RecordCount(), 3);
    EXPECT_EQ(Linhas(Conjunto("cdsCustoDptoConModFixoEmp"), {"CODIGOEMPRESA", "CODIGODPTOESCRIT"}),
              (std::vector<std::string>{"2|1", "2|2", "2|3"}));
    EXPECT_EQ(Linhas(Conjunto("cdsCustoDptoConModVariavelEmp"), {"CODIGOEMPRESA", "CODIGODPTOESCRIT"}),
              (std::vector<std::string>{"2|2", "3|2"}));
    EXPECT_EQ(Linhas(Conjunto("cdsEmpresaDptoVariavel"), {"CODIGOEMPRESA"}), (std::vector<std::string>{"2", "3"}));
}

TEST_F(CostModule, HoursAndPagesHandedBackThroughTheirAddressTexts) {
    struct Caso {
        const char* quebra;
        std::vector<std::string> tempos;
        std::vector<std::string> paginas;
    };
    // Break 1 groups time by company: Alfa's 3600 + 1800 + 600 = 6000, and company 0's 900 shows
    // with an empty name because it has no EMPRESA row. Break 2 separates Alfa's 600 without
    // department from its 5400 in Contábil.
    const std::vector<Caso> casos = {
        {"1", {"0||900", "1|Alfa|6000"}, {"1|Alfa|5", "2|Beta|3"}},
        {"2", {"0||1|Contábil|900", "1|Alfa|||600", "1|Alfa|1|Contábil|5400"}, {"1|Alfa|2|Fiscal|5", "2|Beta|||3"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.quebra);
        TnDMPowerParam& modulo = Processar({{"pQuebra", caso.quebra}});
        // The module hands each set back as an address text. ObjetoDoEndereco turns it into the
        // object, checked against the class name given, and the next lines check that it is the
        // module's own component.
        TnClientDataSet& tempos = Nutilform::ObjetoDoEndereco<TnClientDataSet>(modulo.Param("cdsTempoUso"), "TnClientDataSet");
        TnClientDataSet& paginas =
            Nutilform::ObjetoDoEndereco<TnClientDataSet>(modulo.Param("cdsImpressaoRelat"), "TnClientDataSet");
        EXPECT_EQ(&tempos, modulo.FindComponent("cdsTempoUso"));
        const bool porDepartamento = std::string(caso.quebra) == "2";
        const std::vector<std::string> departamento = {"CODIGODPTOESCRIT", "DESCRDPTOESCRIT"};
        std::vector<std::string> colunasTempo = {"CODIGOEMPRESA", "NOMEEMPRESA"};
        std::vector<std::string> colunasPaginas = colunasTempo;
        if (porDepartamento) {
            colunasTempo.insert(colunasTempo.end(), departamento.begin(), departamento.end());
            colunasPaginas.insert(colunasPaginas.end(), departamento.begin(), departamento.end());
        }
        colunasTempo.push_back("TEMPOUSO");
        colunasPaginas.push_back("QTDEPAGINA");
        EXPECT_EQ(Ordenadas(Linhas(tempos, colunasTempo)), Ordenadas(caso.tempos));
        EXPECT_EQ(Ordenadas(Linhas(paginas, colunasPaginas)), Ordenadas(caso.paginas));
        // Keyed by company, the search finds Alfa in both breaks, although break 2 gives Alfa two
        // rows.
        ASSERT_TRUE(tempos.FindKey({Variant(1)}));
        EXPECT_EQ(tempos.FieldByName("NOMEEMPRESA")->AsString(), "Alfa");
    }
}

TEST_F(CostModule, EverySetExistsAlsoForACompetenceWithoutData) {
    // No table holds data for January 2024.
    TnDMPowerParam& modulo = Processar({{"pCompet", "01/01/2024"}});
    for (const char* nome : {"cdsCustoEscritFixo", "cdsCustoEscritVariavel", "cdsCustoFixo", "cdsCustoVariavel",
                             "cdsCustoDptoTotalFixo", "cdsCustoDptoTotalVariavel", "cdsDptoFixo", "cdsDptoVariavel",
                             "cdsCustoDptoConModFixo", "cdsCustoDptoConModVariavel", "cdsCustoDptoConModFixoEmp",
                             "cdsCustoDptoConModVariavelEmp", "cdsEmpresaDptoFixo", "cdsEmpresaDptoVariavel"}) {
        SCOPED_TRACE(nome);
        // Each set must be open as well as empty, and the totals fall to 0.
        EXPECT_TRUE(Conjunto(nome).Active());
        EXPECT_TRUE(Conjunto(nome).IsEmpty());
    }
    EXPECT_EQ(modulo.Param("pTotalCustoFixo"), "0");
    EXPECT_EQ(modulo.Param("pTotalLancamento"), "0");
}

TEST_F(CostModule, RefusesACompetenceThatIsNoDateAndAnInvalidInclusion) {
    // Returns the message of the exception Processar raises, or "sem erro" when nothing is raised.
    auto mensagem = [this](const std::vector<std::pair<std::string, std::string>>& parametros) {
        try {
            Processar(parametros);
        } catch (const Exception& erro) {
            return erro.Message();
        }
        return std::string("sem erro");
    };
    EXPECT_EQ(mensagem({{"pCompet", "março"}}), "'março' não é uma data válida");
    EXPECT_EQ(mensagem({{"pCodigoEmpresa", "1;;3"}}), "Inclusão inválida: '1;;3'");
}

}  // namespace
