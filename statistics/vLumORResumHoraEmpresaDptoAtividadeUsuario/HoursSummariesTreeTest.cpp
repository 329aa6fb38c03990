// The time-use tree and the office-hours apportionment, driven directly: on the
// fixture tests/fixtures/horas.sql and on the demo database.
//
// The generator is compiled into the plug-in; its sources are compiled into this test too.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include "tests/support/TestDatabase.h"
#include "tests/support/DemoDatabaseSuite.h"
#include "statistics/vLumORResumHoraEmpresaDptoAtividadeUsuario/GeradorDadosResumoHorasEmpresaDepart.h"
#include "statistics/vLumORResumHoraEmpresaDptoAtividadeUsuario/TempoUsoEmpresaDepart.h"

namespace {

using Rateio = TnTipoRateioTempoUso;
using Quebra = TnQuebraTempoUso;

// Holds the two results of one run, the listed companies and the office block. Both generator
// calls hand their result to the caller, so the pointers here own them and they outlive the local
// generator in Gerar.
struct Execucao {
    std::unique_ptr<TnDadosResumoHorasEmpresaDepart> Empresas;
    std::unique_ptr<TnDadosResumoHorasEmpresaDepart> Escritorio;
};

// Sets every property before calling Gerar, then passes the list just produced to
// TotalizarEscritorio. The order is required: the office block is built from the companies that
// Gerar listed. An empty selecao lists every company, as the tests below expect ("1, 2, 3" and "1,
// 2, 3, 4").
Execucao Gerar(const std::string& inicio, const std::string& fim, Rateio rateio, Quebra quebra,
               const std::string& selecao = "") {
    TnGeradorDadosResumoHorasEmpresaDepart gerador;
    gerador.DataInicial = StrToDate(inicio);
    gerador.DataFinal = StrToDate(fim);
    gerador.CodigoEmpresaIncl = selecao;
    gerador.TipoRateioHoras = rateio;
    gerador.TipoQuebra = quebra;
    Execucao execucao;
    execucao.Empresas = gerador.Gerar();
    execucao.Escritorio = gerador.TotalizarEscritorio(execucao.Empresas->TempoUsoEmpresaList);
    return execucao;
}

// Linear search by code that returns nullptr when the code is absent. Callers dereference it
// directly wherever the company must exist, so a missing company there is undefined behaviour
// rather than a test failure.
const TnTempoUsoEmpresa* Empresa(const TnDadosResumoHorasEmpresaDepart& dados, int codigo) {
    for (const auto& empresa : dados.TempoUsoEmpresaList)
        if (empresa->Codigo == codigo) return empresa.get();
    return nullptr;
}

// The auto parameter makes this a template, so it reads Codigo from any list of pointer-like
// items, whether companies, departments or detail nodes.
std::vector<int> Codigos(const auto& lista) {
    std::vector<int> codigos;
    for (const auto& item : lista) codigos.push_back(item->Codigo);
    return codigos;
}

// Seconds per month (0-based from the start month) of the rows the condition selects.
std::vector<double> SegundosPorMes(const std::string& condicao, const std::string& inicio, const std::string& fim,
                                   int meses) {
    // Groups rows by a month number of year*12+month; January 2025 gives 2025*12+1 = 24301. The
    // condition is pasted into the statement as SQL text, and only the dates are bound parameters.
    Nutildb::TnSQLDataSet dados = Nutildb::ExecutarSQL(
        "select EXTRACT(YEAR FROM T.DATAUSO) * 12 + EXTRACT(MONTH FROM T.DATAUSO) as MES, SUM(T.TEMPOUSO) as SEGUNDOS "
        "from TEMPOUSO T where T.DATAUSO between :inicio and :fim and " +
            condicao + " group by 1",
        {Variant::FromDate(StrToDate(inicio)), Variant::FromDate(StrToDate(fim))});
    // One slot per month starts at zero, so a month without rows stays 0.
    std::vector<double> segundos(static_cast<size_t>(meses), 0.0);
    // Subtracting the start month's number gives a 0-based index; for March 2025 with a January
    // 2025 start, 24303 - 24301 = 2.
    const int primeiro = YearOf(StrToDate(inicio)) * 12 + MonthOf(StrToDate(inicio));
    // at() throws std::out_of_range if a row falls in a month beyond the count passed in meses.
    for (dados->First(); !dados->Eof(); dados->Next())
        segundos.at(static_cast<size_t>(dados->FieldByName("MES")->AsInteger() - primeiro)) +=
            dados->FieldByName("SEGUNDOS")->AsFloat();
    return segundos;
}

// Joins the codes with ", " in list order, for example "1, 2, 3"; an empty list gives "". The
// result serves both as an order check and as the body of an SQL in (...) list.
std::string ListaCodigos(const TnDadosResumoHorasEmpresaDepart& dados) {
    std::string lista;
    for (const auto& empresa : dados.TempoUsoEmpresaList) lista += (lista.empty() ? "" : ", ") + IntToStr(empresa->Codigo);
    return lista;
}

}  // namespace

// The extreme int32 codes check that Compare yields only the sign of the order. Comparing c with
// itself checks that equal codes give 0.
TEST(HoursSummariesTree, ComparersOrderByCodeWithoutOverflow) {
    const int32_t menor = std::numeric_limits<int32_t>::min(), maior = std::numeric_limits<int32_t>::max();
    TnTempoUsoDetalhe a(menor, "", 1), b(maior, "", 1), c(0, "", 1);
    EXPECT_LT(TnComparerDetalhe{}.Compare(a, b), 0);  // a subtraction would wrap to a positive value
    EXPECT_GT(TnComparerDetalhe{}.Compare(b, a), 0);
    EXPECT_EQ(TnComparerDetalhe{}.Compare(c, c), 0);
    TnTempoUsoDepartamento d(-999, "", 1), e(maior, "", 1);
    EXPECT_LT(TnComparerDpto{}.Compare(d, e), 0);

    TnListaDona<TnTempoUsoDetalhe> lista;
    for (int32_t codigo : {maior, 0, menor, -999, 7}) lista.push_back(std::make_unique<TnTempoUsoDetalhe>(codigo, "", 1));
    // After sorting, the order is plain ascending, with -999 (the code the office block uses)
    // ahead of 0.
    ResumoHoras::OrdenarLista(lista, TnComparerDetalhe{});
    EXPECT_EQ(Codigos(lista), (std::vector<int>{menor, -999, 0, 7, maior}));
}

// Negative and NaN input print as zero, and hours are not wrapped at 24 (360000 s gives
// 100:00:00). The .5 cases round to the even second: 1.5 and 2.5 both give 2, and 3598.5 gives 58
// while 3599.5 gives 3600.
TEST(HoursSummariesTree, TimeFormatOfTheSummary) {
    const std::vector<std::pair<double, std::string>> casos = {
        {0, "0:00:00"},         {0.4, "0:00:00"},      {0.99, "0:00:00"},        {1, "0:00:01"},
        {1.5, "0:00:02"},       {2.5, "0:00:02"},      {3599.5, "1:00:00"},      {3598.5, "0:59:58"},
        {-5, "0:00:00"},        {std::nan(""), "0:00:00"}, {360000, "100:00:00"}, {86399.4, "23:59:59"}};
    for (const auto& [segundos, texto] : casos) EXPECT_EQ(ResumoHoras::FormatarTempo(segundos), texto) << segundos;
}

TEST(HoursSummariesTree, NodesStartAtZeroAndAverageOverEveryMonth) {
    // The last constructor argument is the month count: Tempos gets one zeroed slot per month.
    TnTempoUsoDetalhe no(5, "x", 3);
    EXPECT_EQ(no.Tempos, (std::vector<double>{0, 0, 0}));
    no.Tempos = {30, 0, 60};
    // The average divides by every month, including empty ones: (30 + 0 + 60) / 3 = 30.
    no.CalcularTotalMedia();
    EXPECT_EQ(no.Total, 90);
    EXPECT_EQ(no.Media, 30);
}

class HoursSummariesTreeFixture : public ::testing::Test {
protected:
    // Each test opens its own database loaded from horas.sql, so the generator's reads start from
    // the same rows every time.
    TestDatabase database{"horas.sql"};
};

// Rule 1: the office's January time (3000 + 1200 s) goes to companies 1, 2 and 3 in proportion
// to their own January time (7500, 7200 and 2700 s); company 3 has no February time and gets
// no February share; April's office time has no company time to follow and stays out.
TEST_F(HoursSummariesTreeFixture, RuleOneFollowsEachCompanysTimePerMonth) {
    // A January to April period gives four month slots; index 3 is April, where only the office
    // has time.
    Execucao r = Gerar("01/01/2025", "30/04/2025", Rateio::ttrHorasCadaEmpresa, Quebra::tqtEmpresaDepartUsuario);
    EXPECT_EQ(ListaCodigos(*r.Empresas), "1, 2, 3");
    const TnTempoUsoEmpresa& e1 = *Empresa(*r.Empresas, 1);
    const TnTempoUsoEmpresa& e3 = *Empresa(*r.Empresas, 3);
    // The January company time is 7500 + 7200 + 2700 = 17400 s. Company 1 gets 4200 * 7500 / 17400
    // ≈ 1810.34 s of the office's 4200 s.
    EXPECT_DOUBLE_EQ(e1.Tempos[0], 7500 + 4200.0 * 7500 / 17400);
    EXPECT_DOUBLE_EQ(e3.Tempos[0], 2700 + 4200.0 * 2700 / 17400);
    EXPECT_DOUBLE_EQ(e3.Tempos[1], 0);
    // The March denominator, 1000 + 3333 + 1 = 4334, is the companies' own March time; the
    // office's March time is 1001 s.
    EXPECT_DOUBLE_EQ(e3.Tempos[2], 3333 + 1001.0 * 3333 / (1000 + 3333 + 1));
    for (const auto& empresa : r.Empresas->TempoUsoEmpresaList) {
        // With no company time in April the share is 0 rather than a NaN, and Total stays a
        // number.
        EXPECT_EQ(empresa->Tempos[3], 0) << empresa->Codigo;  // no division by zero, no NaN
        EXPECT_FALSE(std::isnan(empresa->Total)) << empresa->Codigo;
    }
    // Jan to Mar: everything of the office is apportioned; April's 3600 s are not.
    const double proprias = 7500 + 7200 + 2700 + 5400 + 2400 + 1000 + 3333 + 1;
    // The office's monthly time of 4200, 3400 and 1001 s must be apportioned in full for the
    // companies' total to match.
    EXPECT_NEAR(r.Empresas->TotalizacaoEmpresas->Total, proprias + 4200 + 3400 + 1001, 1e-6);
}

// Rules 2 and 3 divide by the number of companies of the table (3 with a CFGEMPRESAORG row
// under rule 3); under rule 2 company 4, without time, is listed with department 0 and user 0
// at zero and holds its share under the office's departments and users.
TEST_F(HoursSummariesTreeFixture, EqualRulesDivideByTheCompaniesOfTheTable) {
    // Rule 2 lists company 4 even though it has no time in the period.
    Execucao r2 = Gerar("01/01/2025", "31/03/2025", Rateio::ttrTotalEmpresas, Quebra::tqtEmpresaDepartUsuario);
    EXPECT_EQ(ListaCodigos(*r2.Empresas), "1, 2, 3, 4");
    const TnTempoUsoEmpresa& e4 = *Empresa(*r2.Empresas, 4);
    // The office's 8601 s divided among the table's four companies gives 2150.25 s each.
    EXPECT_DOUBLE_EQ(e4.Total, (4200 + 3400 + 1001) / 4.0);
    ASSERT_FALSE(e4.TempoUsoDepartamentoList.empty());
    const TnTempoUsoDepartamento& semDpto = *e4.TempoUsoDepartamentoList.front();
    EXPECT_EQ(semDpto.Codigo, 0);
    EXPECT_EQ(semDpto.Nome, "Sem Departamento Definido");
    EXPECT_EQ(semDpto.TempoUsoUsuarioList.front()->Codigo, 0);
    EXPECT_EQ(semDpto.TempoUsoUsuarioList.front()->Nome, "Sem Usuário Definido");
    // Departments come out in ascending code order, with department 0 first.
    EXPECT_EQ(Codigos(e4.TempoUsoDepartamentoList), (std::vector<int>{0, 1, 2}));

    // Rule 3 lists only companies 1, 2 and 3, so the divisor is 3.
    Execucao r3 = Gerar("01/01/2025", "31/03/2025", Rateio::ttrTotalEmpresasMargemLucro, Quebra::tqtEmpresa);
    EXPECT_EQ(ListaCodigos(*r3.Empresas), "1, 2, 3");
    // Company 2's own 9601 s plus 8601 / 3 = 2867 s of the office's time.
    EXPECT_DOUBLE_EQ(Empresa(*r3.Empresas, 2)->Total, 7200 + 1800 + 600 + 1 + (4200 + 3400 + 1001) / 3.0);

    // The divisor counts the table whatever the selection: company 2 alone keeps its share.
    Execucao so2 = Gerar("01/01/2025", "31/03/2025", Rateio::ttrTotalEmpresas, Quebra::tqtEmpresa, "2");
    EXPECT_EQ(ListaCodigos(*so2.Empresas), "2");
    // A selection of company 2 alone must give the same total as company 2 in the full rule-2
    // listing, because the divisor counts the table, not the selection.
    EXPECT_DOUBLE_EQ(so2.Empresas->TotalizacaoEmpresas->Total, Empresa(*r2.Empresas, 2)->Total);
}

// Office time of a department or user that a company lacks creates it there: department 0
// first, new nodes last; the office block sums every listed company in ascending code order.
TEST_F(HoursSummariesTreeFixture, OfficeTimeCreatesMissingDepartmentsAndNodes) {
    // Rule 1 with the user break, over January to March.
    Execucao r = Gerar("01/01/2025", "31/03/2025", Rateio::ttrHorasCadaEmpresa, Quebra::tqtEmpresaDepartUsuario);
    const TnTempoUsoEmpresa& e3 = *Empresa(*r.Empresas, 3);
    // Company 3's own time: department 1 (January) and 2 (March); the office adds department 0.
    EXPECT_EQ(Codigos(e3.TempoUsoDepartamentoList), (std::vector<int>{0, 1, 2}));
    // Index 2 exists because department 0 comes first and the departments are in ascending code
    // order.
    const TnTempoUsoDepartamento& fiscal = *e3.TempoUsoDepartamentoList[2];
    EXPECT_EQ(Codigos(fiscal.TempoUsoUsuarioList), (std::vector<int>{2, 3}));  // user 3: the office's only
    // Under the user break, departments carry users and no activities.
    EXPECT_TRUE(fiscal.TempoUsoAtividadeList.empty());

    // The office block is a single company with code -999. It merges the departments and users of
    // all listed companies.
    const TnTempoUsoEmpresa& escritorio = *r.Escritorio->TempoUsoEmpresaList.front();
    EXPECT_EQ(escritorio.Codigo, -999);
    EXPECT_EQ(escritorio.Nome, "Total Escritório");
    EXPECT_EQ(Codigos(escritorio.TempoUsoDepartamentoList), (std::vector<int>{0, 1, 2}));
    for (const auto& dpto : escritorio.TempoUsoDepartamentoList) {
        std::vector<int> codigos = Codigos(dpto->TempoUsoUsuarioList);
        EXPECT_TRUE(std::is_sorted(codigos.begin(), codigos.end())) << dpto->Codigo;
    }
    // The office block adds the same seconds that the companies' totalization holds.
    EXPECT_NEAR(escritorio.Total, r.Empresas->TotalizacaoEmpresas->Total, 1e-6);
    // The office result's TotalizacaoEmpresas copies the month times of its one company.
    EXPECT_EQ(r.Escritorio->TotalizacaoEmpresas->Tempos, escritorio.Tempos);
}

TEST_F(HoursSummariesTreeFixture, ActivityModeNamesActivitiesAndTimeWithoutOne) {
    // January only: one month slot, so every average equals its total.
    Execucao r = Gerar("01/01/2025", "31/01/2025", Rateio::ttrHorasCadaEmpresa, Quebra::tqtEmpresaDepartAtiv);
    const TnTempoUsoEmpresa& e1 = *Empresa(*r.Empresas, 1);
    const TnTempoUsoDepartamento& semDpto = *e1.TempoUsoDepartamentoList.front();
    EXPECT_EQ(semDpto.Codigo, 0);
    // In activity mode the department holds activities and no users. Own time without an activity
    // appears under "Sem Atividade Definida".
    ASSERT_EQ(semDpto.TempoUsoAtividadeList.size(), 2u);  // own time without activity, office's activity 30
    EXPECT_EQ(semDpto.TempoUsoAtividadeList[0]->Nome, "Sem Atividade Definida");
    EXPECT_EQ(semDpto.TempoUsoAtividadeList[1]->Nome, "Reuniões internas");
    EXPECT_TRUE(semDpto.TempoUsoUsuarioList.empty());
    // One month: the average equals the total everywhere.
    for (const auto& empresa : r.Empresas->TempoUsoEmpresaList) {
        EXPECT_DOUBLE_EQ(empresa->Media, empresa->Total);
        for (const auto& dpto : empresa->TempoUsoDepartamentoList)
            for (const auto& atividade : dpto->TempoUsoAtividadeList) EXPECT_DOUBLE_EQ(atividade->Media, atividade->Total);
    }
}

TEST_F(HoursSummariesTreeFixture, OneCompanySelectedHasTheFiguresOfTheFullListing) {
    for (Rateio rateio : {Rateio::ttrHorasCadaEmpresa, Rateio::ttrTotalEmpresas, Rateio::ttrTotalEmpresasMargemLucro}) {
        Execucao todas = Gerar("01/01/2025", "31/03/2025", rateio, Quebra::tqtEmpresaDepartAtiv);
        // Surrounding spaces still select one company. Under each rule its times match the full
        // listing, and the office block built over it equals it.
        Execucao uma = Gerar("01/01/2025", "31/03/2025", rateio, Quebra::tqtEmpresaDepartAtiv, " 3 ");
        ASSERT_EQ(ListaCodigos(*uma.Empresas), "3");
        EXPECT_EQ(uma.Empresas->TempoUsoEmpresaList.front()->Tempos, Empresa(*todas.Empresas, 3)->Tempos);
        EXPECT_EQ(uma.Escritorio->TempoUsoEmpresaList.front()->Tempos, Empresa(*todas.Empresas, 3)->Tempos);
    }
    // The interval 7-9 matches no company. The office result then has an empty list and a null
    // TotalizacaoEmpresas.
    Execucao nenhuma = Gerar("01/01/2025", "31/03/2025", Rateio::ttrHorasCadaEmpresa, Quebra::tqtEmpresa, "7-9");
    EXPECT_TRUE(nenhuma.Empresas->TempoUsoEmpresaList.empty());
    EXPECT_TRUE(nenhuma.Escritorio->TempoUsoEmpresaList.empty());
    EXPECT_EQ(nenhuma.Escritorio->TotalizacaoEmpresas, nullptr);
}

TEST_F(HoursSummariesTreeFixture, StatementsOfThePart) {
    TnGeradorDadosResumoHorasEmpresaDepart gerador;
    // Mid-month dates check that the statement's period runs from the first day of the start month
    // to the last day of the end month (2025-01-01 to 2025-03-31).
    gerador.DataInicial = EncodeDate(2025, 1, 15);
    gerador.DataFinal = EncodeDate(2025, 3, 10);
    gerador.TipoRateioHoras = Rateio::ttrTotalEmpresasMargemLucro;
    gerador.TipoQuebra = Quebra::tqtEmpresaDepartAtiv;
    gerador.OrdenarEmpresa = TnOrdenarTempoUso::tusRazaoSocialEmpresa;
    // Rule 3 adds an inner join on CFGEMPRESAORG. Ordering by company name puts E.NOMEEMPRESA
    // ahead of the code in ORDER BY, and activity mode groups and orders by activity.
    EXPECT_EQ(gerador.MontarSQL(),
              "SELECT E.CODIGOEMPRESA   , E.NOMEEMPRESA   , COALESCE(D.CODIGODPTOESCRIT,0) CODIGODPTOESCRIT   ,     "
              "cast(COALESCE(D.DESCRDPTOESCRIT,'Sem Departamento Definido') as VARCHAR(50)) DESCRDPTOESCRIT   ,  "
              "COALESCE(A.CODIGOATIVIDADE,0) CODIGOATIVIDADE, cast(coalesce(A.DESCRATIVIDADE, 'Sem Atividade "
              "Definida')as VARCHAR(50)) DESCRATIVIDADE   , COALESCE((SELECT 1 FROM CFGEMPRESAORG C WHERE "
              "C.CODIGOEMPRESA=E.CODIGOEMPRESA), 0) MARGEMLUCRO   , COALESCE(EXTRACT(YEAR FROM T.DATAUSO),2025) ANO   "
              ", COALESCE(EXTRACT(MONTH FROM T.DATAUSO),1) MES   , SUM(COALESCE(T.TEMPOUSO,0)) TEMPOUSOMES   FROM "
              "EMPRESA E   JOIN CFGEMPRESAORG C ON C.CODIGOEMPRESA = E.CODIGOEMPRESA  LEFT   JOIN TEMPOUSO T ON "
              "T.CODIGOEMPRESA = E.CODIGOEMPRESA AND T.DATAUSO BETWEEN '2025-01-01' AND '2025-03-31'   LEFT JOIN "
              "USUARIO U ON U.CODIGOUSUARIO=T.CODIGOUSUARIO   LEFT JOIN ATIVIDADE A ON "
              "A.CODIGOATIVIDADE=T.CODIGOATIVIDADE   LEFT JOIN DEPARTAMENTOESCRIT D ON "
              "D.CODIGODPTOESCRIT=A.CODIGODPTOESCRIT   GROUP BY E.CODIGOEMPRESA   , E.NOMEEMPRESA   , "
              "D.CODIGODPTOESCRIT   , D.DESCRDPTOESCRIT , A.CODIGOATIVIDADE, A.DESCRATIVIDADE   ,MARGEMLUCRO   , ANO  "
              " , MES  ORDER BY E.NOMEEMPRESA, E.CODIGOEMPRESA,  D.CODIGODPTOESCRIT ,  A.CODIGOATIVIDADE ");
    // The selection "0" makes the statement read the office's own time: it starts from TEMPOUSO,
    // left-joins the company and filters on T.CODIGOEMPRESA.
    gerador.CodigoEmpresaIncl = "0";
    gerador.TipoRateioHoras = Rateio::ttrHorasCadaEmpresa;
    gerador.TipoQuebra = Quebra::tqtEmpresa;
    gerador.OrdenarEmpresa = TnOrdenarTempoUso::tusCodigoEmpresa;
    const std::string escritorio = gerador.MontarSQL();
    EXPECT_NE(escritorio.find("  FROM TEMPOUSO T   LEFT JOIN EMPRESA E ON E.CODIGOEMPRESA = T.CODIGOEMPRESA   LEFT "
                              "JOIN USUARIO U ON U.CODIGOUSUARIO=T.CODIGOUSUARIO   LEFT JOIN ATIVIDADE A ON "
                              "A.CODIGOATIVIDADE=T.CODIGOATIVIDADE   LEFT JOIN DEPARTAMENTOESCRIT D ON "
                              "D.CODIGODPTOESCRIT=A.CODIGODPTOESCRIT   WHERE T.DATAUSO BETWEEN '2025-01-01' AND "
                              "'2025-03-31' and (T.CODIGOEMPRESA"),
              std::string::npos)
        << escritorio;
    // Under the user break the statement groups and orders by user, and by code before name.
    EXPECT_NE(escritorio.find(", U.CODIGOUSUARIO, U.NOMEUSUARIOCOMPL  ,MARGEMLUCRO   , ANO   , MES  ORDER BY "
                              "E.CODIGOEMPRESA, E.NOMEEMPRESA,  D.CODIGODPTOESCRIT ,  U.CODIGOUSUARIO"),
              std::string::npos)
        << escritorio;
}

// On the demo database: for each rule, the companies' apportioned time (their totals less their
// own recorded time) adds up to the office's recorded time, month by month, within a second.
class HoursSummariesDemo : public DemoDatabaseSuite {};

TEST_F(HoursSummariesDemo, ApportionedOfficeHoursAddUpToTheOfficesRecordedHours) {
    const std::string inicio = "01/01/2025", fim = "31/12/2025";
    // The office's recorded seconds per month for 2025, taken straight from TEMPOUSO.
    const std::vector<double> escritorio = SegundosPorMes("T.CODIGOEMPRESA = 0", inicio, fim, 12);
    double totalEscritorio = 0;
    for (double segundos : escritorio) totalEscritorio += segundos;
    // Requires some office time in the demo data, so that the sums below actually compare
    // something.
    ASSERT_GT(totalEscritorio, 0);

    for (Rateio rateio : {Rateio::ttrHorasCadaEmpresa, Rateio::ttrTotalEmpresas, Rateio::ttrTotalEmpresasMargemLucro}) {
        for (Quebra quebra : {Quebra::tqtEmpresaDepartUsuario, Quebra::tqtEmpresaDepartAtiv}) {
            // Packs rule and break into one traced number, with the rule in the tens.
            SCOPED_TRACE(static_cast<int>(rateio) * 10 + static_cast<int>(quebra));
            Execucao r = Gerar(inicio, fim, rateio, quebra);
            // Restricts the raw query to the companies the generator listed, so their own time can
            // be taken away.
            const std::string listadas = "T.CODIGOEMPRESA in (" + ListaCodigos(*r.Empresas) + ")";
            const std::vector<double> proprias = SegundosPorMes(listadas, inicio, fim, 12);
            double rateado = 0;
            for (size_t m = 0; m < 12; ++m) {
                // The apportioned part of a month is the totalized time minus the listed
                // companies' own recorded time.
                const double rateadoMes = r.Empresas->TotalizacaoEmpresas->Tempos[m] - proprias[m];
                // A one-second tolerance covers floating-point sums of fractional shares.
                EXPECT_NEAR(rateadoMes, escritorio[m], 1.0) << "mês " << m + 1;
                rateado += rateadoMes;
            }
            EXPECT_NEAR(rateado, totalEscritorio, 1.0);
            // The office block holds the same time as the companies.
            EXPECT_NEAR(r.Escritorio->TempoUsoEmpresaList.front()->Total, r.Empresas->TotalizacaoEmpresas->Total, 1.0);
        }
    }
    // Rule 3 lists only the companies with a CFGEMPRESAORG row: 17 has none.
    Execucao r3 = Gerar(inicio, fim, Rateio::ttrTotalEmpresasMargemLucro, Quebra::tqtEmpresa);
    // Under rule 3, company 17 has no CFGEMPRESAORG row, so it is not listed, while company 13 is.
    EXPECT_EQ(Empresa(*r3.Empresas, 17), nullptr);
    EXPECT_NE(Empresa(*r3.Empresas, 13), nullptr);
    // The demo table yields 19 companies with a CFGEMPRESAORG row under rule 3.
    EXPECT_EQ(r3.Empresas->TempoUsoEmpresaList.size(), 19u);
}
