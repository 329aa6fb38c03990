// The data objects of the monthly follow-ups on small databases: each company's values, averages
// and fee, and the month totals, against figures recomputed here with SQL or worked out by hand.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "host/PluginDirectory.h"
#include "host/ReportRun.h"
#include "platform/data/Nutildb.h"
#include "platform/office/Vlumentidadecustoacompmensal.h"
#include "platform/office/Vlumentidadetabelacustosacompmensal.h"
#include "tests/support/TestDatabase.h"

namespace {

// One expected row per company: its code, its value for each month of the period in order, and its
// fee. conferir derives the average and the month totals from these rows, so every row must hold
// as many months as the first.
struct Esperada {
    int codigo;
    std::vector<double> meses;
    double honorario;
};

// Fills the data object's filters and loads it with CarregaDados. The tests pass listar 0 where
// they check minutes and 1 where they check money, and ordenar 1 where they expect the companies
// by name. empresas is the selection text, such as "2-4; 1", and is empty for all companies.
void carregar(TnDadosCustoTempoMensal& dados, const std::string& inicio, const std::string& fim, int listar,
              const std::string& empresas = "", int ordenar = 0) {
    dados.DataInicial = StrToDate(inicio);
    // The end date is moved to the last day of its month, so "10/03/2025" loads through 31 March
    // and the last month is always whole.
    dados.DataFinal = EndOfTheMonth(StrToDate(fim));
    dados.Listar = static_cast<TnListarCustoTempo>(listar);
    dados.CodigoEmpresa = empresas;
    dados.Ordenar = static_cast<std::uint8_t>(ordenar);
    dados.CarregaDados();
}

// The codes of the loaded companies in list order, for tests that check which companies were
// selected and how they are sorted.
std::vector<int> codigos(const TnDadosCustoTempoMensal& dados) {
    std::vector<int> lista;
    for (int i = 0; i < dados.Empresas.Count(); ++i) lista.push_back(dados.Empresas.Items(i).Codigo);
    return lista;
}

// Companies, months, averages, fees and totals against the expected lines, in order.
void conferir(const TnDadosCustoTempoMensal& dados, const std::vector<Esperada>& esperadas) {
    // Asserted first so that a wrong company count stops the check before Items is indexed past
    // the list. The month count is taken from the first expected row, so conferir needs at least
    // one.
    ASSERT_EQ(dados.Empresas.Count(), static_cast<int>(esperadas.size()));
    const size_t meses = esperadas.front().meses.size();
    std::vector<double> totais(meses, 0.0);
    double honorarios = 0;
    for (size_t e = 0; e < esperadas.size(); ++e) {
        const TnCustoTempoEmpresa& empresa = dados.Empresas.Items(static_cast<int>(e));
        SCOPED_TRACE(empresa.Nome);
        EXPECT_EQ(empresa.Codigo, esperadas[e].codigo);
        ASSERT_EQ(empresa.Meses.Count(), static_cast<int>(meses));
        double soma = 0;
        for (size_t m = 0; m < meses; ++m) {
            // Each month is compared within 1e-9, which is enough for values summed from the
            // database as doubles.
            EXPECT_NEAR(empresa.Meses.Items(static_cast<int>(m)).Valor, esperadas[e].meses[m], 1e-9) << "mês " << m;
            soma += esperadas[e].meses[m];
            totais[m] += esperadas[e].meses[m];
        }
        // The average is the plain mean over every month of the period, empty months included. For
        // Alfa's minutes {100.9, 30, 0} it is 130.9 / 3 = 43.63.
        EXPECT_NEAR(empresa.Media, soma / static_cast<double>(meses), 1e-9);
        // Fees are compared exactly, because they are read as stored and not computed.
        EXPECT_DOUBLE_EQ(empresa.Honorario, esperadas[e].honorario);
        honorarios += esperadas[e].honorario;
    }
    // The month totals are checked against the sums of the expected rows, so they must cover the
    // listed companies only.
    ASSERT_EQ(dados.TotaisMes.Count(), static_cast<int>(meses));
    for (size_t m = 0; m < meses; ++m) EXPECT_NEAR(dados.TotaisMes[static_cast<int>(m)], totais[m], 1e-9);
    EXPECT_DOUBLE_EQ(dados.TotalHonorario, honorarios);
}

// Runs one query with positional values and returns the first field of its result as a float.
double valorSQL(const std::string& sql, const std::vector<Variant>& valores) {
    Nutildb::TnSQLDataSet resultado = Nutildb::ExecutarSQL(sql, valores);
    return resultado->Fields(0)->AsFloat();
}

// Minutes of a company in a month, users whose name ends in #Q (any case) left out.
double minutosSQL(int empresa, const std::string& inicio, const std::string& fim) {
    // TEMPOUSO is summed in seconds and divided by 60. coalesce gives 0 for a month without time,
    // and the join on USUARIO lets the name filter drop users ending in #Q. For example, 3600 +
    // 1854 + 600 = 6054 s gives 100.9 min.
    return valorSQL("select coalesce(sum(T.TEMPOUSO), 0) / 60.0 from TEMPOUSO T join USUARIO U on "
                    "U.CODIGOUSUARIO = T.CODIGOUSUARIO where upper(U.NOMEUSUARIO) not like '%#Q' and "
                    "T.CODIGOEMPRESA = :e and T.DATAUSO between :i and :f",
                    {empresa, inicio, fim});
}

// Money of a company in a month: time at the cost per hour of the user's latest history row up
// to the month's end, plus the variable costs.
double dinheiroSQL(int empresa, const std::string& inicio, const std::string& fim) {
    // Each time row is priced at the CUSTOHORA of the user's newest USUARIOHISTORICO row dated on
    // or before the month's end, or 0 without one. Seconds times that rate are divided by 3600,
    // and the month's CUSTOESCRITAPONT total is added once. The values follow the order in which
    // :f, :e and :i first appear in the text, as minutosSQL does with :e, :i and :f.
    return valorSQL("select coalesce(sum(T.TEMPOUSO * coalesce((select H.CUSTOHORA from USUARIOHISTORICO H where "
                    "H.CODIGOUSUARIO = T.CODIGOUSUARIO and H.DATAHISTORICO <= :f order by H.DATAHISTORICO desc "
                    "limit 1), 0) / 3600.0), 0) + (select coalesce(sum(C.TOTALCUSTO), 0) from CUSTOESCRITAPONT C "
                    "where C.CODIGOEMPRESA = :e and C.DATACUSTO between :i and :f) from TEMPOUSO T join USUARIO U "
                    "on U.CODIGOUSUARIO = T.CODIGOUSUARIO where upper(U.NOMEUSUARIO) not like '%#Q' and "
                    "T.CODIGOEMPRESA = :e and T.DATAUSO between :i and :f",
                    {fim, empresa, inicio});
}

// ISO dates, so the SQL between compares them as the database stores DATAUSO and DATACUSTO.
const std::vector<std::pair<std::string, std::string>> kPrimeiroTrimestre = {
    {"2025-01-01", "2025-01-31"}, {"2025-02-01", "2025-02-28"}, {"2025-03-01", "2025-03-31"}};

// Applies minutosSQL or dinheiroSQL to each month of the first quarter in order, giving a
// company's expected month list.
std::vector<double> porMes(double (*valor)(int, const std::string&, const std::string&), int empresa) {
    std::vector<double> meses;
    for (const auto& [inicio, fim] : kPrimeiroTrimestre) meses.push_back(valor(empresa, inicio, fim));
    return meses;
}

}  // namespace

// Each test gets a fresh copy of the fixture database and a new, empty data object.
class CostTimeData : public ::testing::Test {
protected:
    TestDatabase database{"acompanhamentomensal.sql"};
    Vlumentidadecustoacompmensal::TnDadosCustoTempo dados;
};

// Alfa: January (3600 + 1854 + 600) s = 100,9 min, February 30 min; Beta February 0,9 min,
// March 90 min. Gama (costs only) and Delta (fee only) are listed with zeros; Épsilon is not.
TEST_F(CostTimeData, MinutesPerCompanyAndMonth) {
    carregar(dados, "01/01/2025", "31/03/2025", 0);
    // Pins the SQL to the hand-worked figures above before it is trusted as the expectation.
    EXPECT_EQ(porMes(minutosSQL, 1), (std::vector<double>{100.9, 30, 0}));
    conferir(dados, {{1, porMes(minutosSQL, 1), 1100}, {2, porMes(minutosSQL, 2), 0}, {3, {0, 0, 0}, 0},
                     {4, {0, 0, 0}, 500}});
}

// Alfa January 5454 s at 60,00 + Bruno's 600 s at 0 + 25,50 = 116,40; February 1800 s at 90,00 = 45,00.
TEST_F(CostTimeData, MoneyAtTheCostPerHourInForceAtTheMonthsEnd) {
    // The period starts on 15 January and ends on 10 March, yet the expected months are the whole
    // of January through March. Sorting by name puts Delta (4) before Gama (3).
    carregar(dados, "15/01/2025", "10/03/2025", 1, "", 1);
    EXPECT_NEAR(dinheiroSQL(1, "2025-01-01", "2025-01-31"), 116.40, 1e-9);
    EXPECT_NEAR(dinheiroSQL(1, "2025-02-01", "2025-02-28"), 45.00, 1e-9);
    // Gama has no time, so its March 42.25 comes from variable costs alone and is given by hand.
    conferir(dados, {{1, porMes(dinheiroSQL, 1), 1100}, {2, porMes(dinheiroSQL, 2), 0}, {4, {0, 0, 0}, 500},
                     {3, {0, 0, 42.25}, 0}});
}

TEST_F(CostTimeData, SelectionOrderAndFeeOfTheLastMonth) {
    // A selection mixes a range and a single code separated by ";". The list still comes in code
    // order, not in selection order.
    carregar(dados, "01/01/2025", "28/02/2025", 0, "2-4; 1");
    EXPECT_EQ(codigos(dados), (std::vector<int>{1, 2, 4}));  // Gama's costs are in March
    EXPECT_DOUBLE_EQ(dados.Empresas.Items(0).Honorario, 1000);  // the readjustment starts in March
    carregar(dados, "01/01/2025", "31/03/2025", 0, "", 1);
    EXPECT_EQ(codigos(dados), (std::vector<int>{1, 2, 4, 3}));  // by name: Alfa, Beta, Delta, Gama
    carregar(dados, "01/04/2025", "30/04/2025", 0, "3-5");
    EXPECT_EQ(codigos(dados), (std::vector<int>{3, 4, 5}));
    // An empty item between two semicolons is rejected with Exception.
    EXPECT_THROW(carregar(dados, "01/01/2025", "31/03/2025", 0, "1;;3"), Exception);
}

TEST_F(CostTimeData, ListsOwnCompaniesAndMonths) {
    carregar(dados, "01/01/2025", "31/03/2025", 0);
    // Both lists check their index: a fifth company and a fourth month raise ERangeError.
    EXPECT_THROW(dados.Empresas.Items(4), ERangeError);
    EXPECT_THROW(dados.TotaisMes[3], ERangeError);
    // A handle resolves back to its object only when asked for the object's own class. Asking for
    // the cost-table class returns nullptr, which is the case FailuresStopTheRun relies on when a
    // report is handed the wrong kind of data.
    EXPECT_EQ(Handles::ProcurarComo<Vlumentidadecustoacompmensal::TnDadosCustoTempo>(dados.Handle()), &dados);
    EXPECT_EQ(Handles::ProcurarComo<Vlumentidadetabelacustosacompmensal::TnDadosCustoTempo>(dados.Handle()), nullptr);
}

class CostTableData : public ::testing::Test {
protected:
    TestDatabase database{"tabelacustosmensal.sql"};
    Vlumentidadetabelacustosacompmensal::TnDadosCustoTempo dados;
};

TEST_F(CostTableData, FixedPlusVariableCostOfEachMonth) {
    // A three-month period from February to April. The first expected month of each company is
    // therefore February.
    carregar(dados, "01/02/2025", "30/04/2025", 0);
    conferir(dados, {{1, {0, 1232.70, 1098.00}, 800}, {2, {0, 1157.30, 0}, 0}, {3, {0, 20.00, 0}, 0},
                     {4, {0, 0, 0}, 300}});
    // The variable part is each company's CUSTOESCRITAPONT of the month.
    EXPECT_NEAR(valorSQL("select sum(TOTALCUSTO) from CUSTOESCRITAPONT where CODIGOEMPRESA = 3 and DATACUSTO like "
                         "'2025-03-%'", {}),
                dados.Empresas.Items(2).Meses.Items(1).Valor, 1e-9);
}

// Each month's value is the cost that vLumORTabelaCustos prints on the company's
// "Total Custos Fixos/Variáveis" line for that competence.
TEST_F(CostTableData, ValuesAreTheCostTablesFixedPlusVariableLines) {
    carregar(dados, "01/02/2025", "30/04/2025", 1);
    const std::string tabela = "vLumORTabelaCustos";
    // The cost table plug-in is loaded and printed directly for each competence. Its printed
    // totals are compared with the data object's months.
    PluginLibrary plugin(PluginPath(DefaultPluginDirectory(), tabela));
    const ReportDefinition definicao = ReportDefinition::Load(DefinitionPath(tabela));
    const std::vector<std::string> competencias = {"01/02/2025", "01/03/2025", "01/04/2025"};
    for (size_t mes = 0; mes < competencias.size(); ++mes) {
        SCOPED_TRACE(competencias[mes]);
        const PrintedReport impresso = PrintReport(plugin, definicao, {{"pCompet", competencias[mes]}, {"pQuebra", "1"}});
        std::map<int, std::string> impressos;
        // empresa keeps the code from the last "Empresa: " caption seen, so the total line that
        // follows is filed under that company.
        int empresa = 0;
        for (const TkpxEvent& evento : impresso.Report->Events()) {
            const auto* secao = std::get_if<TkpxSectionPrinted>(&evento);
            if (!secao) continue;
            for (const auto& [nome, texto] : secao->Captions) {
                // substr(9, 4) reads the four characters right after the nine-character "Empresa:
                // " prefix, and StrToInt turns them into the company code.
                if (nome == "fixovariavel" && texto.rfind("Empresa: ", 0) == 0) empresa = StrToInt(texto.substr(9, 4));
                // The value sits in caption D15-3 of the same section, so the section's captions
                // are scanned a second time to find it.
                if (nome == "D15-1" && texto == "Total Custos Fixos/Variáveis") {
                    for (const auto& [outro, valor] : secao->Captions)
                        if (outro == "D15-3") impressos[empresa] = valor;
                }
            }
        }
        for (int e = 0; e < dados.Empresas.Count(); ++e) {
            const TnCustoTempoEmpresa& linha = dados.Empresas.Items(e);
            const double valor = linha.Meses.Items(static_cast<int>(mes)).Valor;
            const auto impresso = impressos.find(linha.Codigo);
            // A company with no printed total line must have 0 that month. Each value is formatted
            // with the report's mask before comparing, so both sides are the same text.
            EXPECT_EQ(impresso == impressos.end() ? std::string("0,00") : impresso->second,
                      FormatFloat("#,###,##0.00", valor))
                << linha.Nome;
        }
    }
}

TEST_F(CostTableData, CompanySelectionNarrowsTheCosts) {
    // Only March and companies 2 and 3, so each row holds a single month.
    carregar(dados, "01/03/2025", "31/03/2025", 1, "2-3");
    conferir(dados, {{2, {1157.30}, 0}, {3, {20.00}, 0}});
}
