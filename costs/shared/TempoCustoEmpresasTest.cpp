// The time and cost per client company that the time-cost analysis and the management analysis
// share, in both forms, on tests/fixtures/custotempo.sql from 15 to 31 March 2025: the seconds
// each time row gets, the carry of the fractions of a second, the share of users with office
// hours only and the zero-time rows' statement. The time-cost analysis shows minutes only, so the
// seconds are checked here.
//
// Office seconds: Sofia (1) 900, Bruno (2) 1 000, suporte#q (4) 200. Client seconds: Sofia 1 200
// on Delta (1) and 2 400 on Alfa (2); Carla (3) 1 800 on Gama (3) and 3 600 on Beta (40000);
// suporte#q 600 on Delta and 300 on Alfa. EMPRESA holds 4 companies, CFGEMPRESAORG 3 (1, 2, 40000).

#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <vector>

#include "costs/shared/TempoCustoEmpresas.h"
#include "tests/support/TestDatabase.h"

namespace {

using F = TnFormaAnalise;
using R = TnTipoRateioTempoUso;

struct Rateado {
    int empresa;
    int usuario;
    double segundos;
};

TnTempoCustoEmpresas montar(F forma, R regra, const std::string& empresas = "") {
    const TDateTime inicio = EncodeDate(2025, 3, 15);
    TnTempoCustoEmpresas tempos(forma, regra, inicio, EndOfTheMonth(inicio), empresas);
    tempos.CarregarEmpresasRateio();
    tempos.CarregarTempos();
    tempos.MontarTempoUso();
    tempos.MontarHorasGlobaisUsuarios();
    return tempos;
}

// Every row of ixTempoUso in index order with CalcularTempoRateado, as the company walk calls it.
std::vector<Rateado> rateados(TnTempoCustoEmpresas& tempos) {
    std::vector<Rateado> linhas;
    TnClientDataSet& tempo = tempos.TempoUso();
    for (tempo.First(); !tempo.Eof(); tempo.Next()) {
        const int empresa = tempo.FieldByName("CODIGOEMPRESA")->AsInteger();
        if (empresa == 0) continue;
        linhas.push_back({empresa, tempo.FieldByName("CODIGOUSUARIO")->AsInteger(), tempos.CalcularTempoRateado()});
    }
    return linhas;
}

double saldo(TnTempoCustoEmpresas& tempos, int usuario) {
    TnClientDataSet& horas = tempos.HorasGlobaisUsuarios();
    return horas.FindKey({usuario}) ? horas.FieldByName("SALDO")->AsFloat() : -1;
}

struct Caso {
    const char* nome;
    F forma;
    R regra;
    std::vector<Rateado> esperados;
    std::map<int, double> saldos;  // user -> carry left
};

}  // namespace

class TimeCostShared : public ::testing::Test {
protected:
    TestDatabase database{"custotempo.sql"};
};

TEST_F(TimeCostShared, ApportionedSecondsOfEveryRowInBothForms) {
    const std::vector<Caso> casos = {
        // Sofia's 900 office seconds in proportion to her 1 200 and 2 400 client seconds: 1 500
        // and 3 000. Carla has no office time; suporte#q is left out.
        {"custo por tempo, regra 1", F::CustoTempo, R::ttrHorasCadaEmpresa,
         {{1, 1, 1500}, {2, 1, 3000}, {3, 3, 1800}, {40000, 3, 3600}}, {{1, 0}, {2, 0}}},
        // 4 companies: Sofia 225 and Bruno 250 on every company, zero-time rows included.
        {"custo por tempo, regra 2", F::CustoTempo, R::ttrTotalEmpresas,
         {{1, 1, 1425}, {1, 2, 250}, {2, 1, 2625}, {2, 2, 250}, {3, 1, 225}, {3, 2, 250}, {3, 3, 1800},
          {40000, 1, 225}, {40000, 2, 250}, {40000, 3, 3600}},
         {{1, 0}, {2, 0}}},
        // 3 companies with a configuration (Gama has none): Sofia 300, Bruno 1 000 / 3. Three
        // thirds print 333, 333 and 334: the last total, 334 but a hair below it in binary, gives
        // the whole 334 and leaves no carry, so all of Bruno's 1 000 seconds are counted.
        {"custo por tempo, regra 3", F::CustoTempo, R::ttrTotalEmpresasMargemLucro,
         {{1, 1, 1500}, {1, 2, 333}, {2, 1, 2700}, {2, 2, 333}, {3, 3, 1800}, {40000, 1, 300}, {40000, 2, 334},
          {40000, 3, 3600}},
         {{1, 0}, {2, 0}}},
        // The management analysis counts suporte#q and keeps the fractions under rule 1.
        {"gerencial, regra 1", F::Gerencial, R::ttrHorasCadaEmpresa,
         {{1, 1, 1500}, {1, 4, 600 + 600 * (200.0 / 900)}, {2, 1, 3000}, {2, 4, 300 + 300 * (200.0 / 900)},
          {3, 3, 1800}, {40000, 3, 3600}},
         {{1, 0}, {2, 0}, {4, 0}}},
        {"gerencial, regra 2", F::Gerencial, R::ttrTotalEmpresas,
         {{1, 1, 1425}, {1, 2, 250}, {1, 4, 650}, {2, 1, 2625}, {2, 2, 250}, {2, 4, 350}, {3, 1, 225}, {3, 2, 250},
          {3, 3, 1800}, {3, 4, 50}, {40000, 1, 225}, {40000, 2, 250}, {40000, 3, 3600}, {40000, 4, 50}},
         {{1, 0}, {2, 0}, {4, 0}}},
        {"gerencial, regra 3", F::Gerencial, R::ttrTotalEmpresasMargemLucro,
         {{1, 1, 1500}, {1, 2, 333}, {1, 4, 666}, {2, 1, 2700}, {2, 2, 333}, {2, 4, 367}, {3, 3, 1800},
          {40000, 1, 300}, {40000, 2, 334}, {40000, 3, 3600}, {40000, 4, 67}},
         {{1, 0}, {2, 0}, {4, 0}}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TnTempoCustoEmpresas tempos = montar(caso.forma, caso.regra);
        const std::vector<Rateado> obtidos = rateados(tempos);
        ASSERT_EQ(obtidos.size(), caso.esperados.size());
        for (size_t i = 0; i < obtidos.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(obtidos[i].empresa, caso.esperados[i].empresa);
            EXPECT_EQ(obtidos[i].usuario, caso.esperados[i].usuario);
            EXPECT_NEAR(obtidos[i].segundos, caso.esperados[i].segundos, 1e-9);
        }
        for (const auto& [usuario, esperado] : caso.saldos) EXPECT_NEAR(saldo(tempos, usuario), esperado, 1e-9) << usuario;
    }
}

// Shares of 10,4 s one after the other: 10, 10 and 11 s, with the carries 0,4, 0,8 and 0,2.
// Then 10,79996 s make 10,99996 with the carry, which is 11,0000 at 4 decimals: 11 s, and the
// carry -0,00004 takes the second back from the next 10,00004 s, which gives 10 s and no carry.
// A user without office time keeps the seconds as they are. Both forms carry alike.
TEST_F(TimeCostShared, CarryOfTheFractionsOfASecond) {
    for (const F forma : {F::CustoTempo, F::Gerencial}) {
        SCOPED_TRACE(forma == F::CustoTempo ? "custo por tempo" : "gerencial");
        TnTempoCustoEmpresas tempos = montar(forma, R::ttrTotalEmpresas);
        struct Passo {
            double parte;
            double segundos;
            double carga;
        };
        const std::vector<Passo> passos = {
            {10.4, 10, 0.4}, {10.4, 10, 0.8}, {10.4, 11, 0.2}, {10.79996, 11, -0.00004}, {10.00004, 10, 0}};
        for (const Passo& passo : passos) {
            SCOPED_TRACE(passo.parte);
            EXPECT_EQ(tempos.AplicarSaldoUsuario(2, passo.parte), passo.segundos);
            EXPECT_NEAR(saldo(tempos, 2), passo.carga, 1e-9);
        }
        EXPECT_DOUBLE_EQ(tempos.AplicarSaldoUsuario(3, 10.4), 10.4);
        EXPECT_EQ(saldo(tempos, 3), -1);
    }
}

// The office seconds per client second, the equal shares and the office-only share.
TEST_F(TimeCostShared, ProportionsAndShares) {
    TnTempoCustoEmpresas custoTempo = montar(F::CustoTempo, R::ttrHorasCadaEmpresa);
    EXPECT_DOUBLE_EQ(custoTempo.ProporcaoHorasGlobais(1), 0.25);
    EXPECT_EQ(custoTempo.ProporcaoHorasGlobais(2), 0);  // office time only
    EXPECT_EQ(custoTempo.ProporcaoHorasGlobais(3), 0);  // client time only
    EXPECT_EQ(custoTempo.ProporcaoHorasGlobais(4), 0);  // suporte#q is not there
    EXPECT_EQ(custoTempo.HorasGlobaisPorEmpresa(1, 1), 0);  // rule 1: no equal-split list
    EXPECT_EQ(custoTempo.SegundosClientes(), 9000);
    // Bruno, office hours only, over the companies' raw seconds 1 200, 2 400, 1 800 and 3 600.
    std::vector<double> partes;
    for (const double bruto : {1200.0, 2400.0, 1800.0, 3600.0}) partes.push_back(custoTempo.TempoSomenteGlobal(2, bruto));
    EXPECT_EQ(partes, (std::vector<double>{133, 267, 200, 400}));

    TnTempoCustoEmpresas gerencial = montar(F::Gerencial, R::ttrTotalEmpresasMargemLucro);
    EXPECT_DOUBLE_EQ(gerencial.HorasGlobaisPorEmpresa(1, 4), 200.0 / 3);
    EXPECT_EQ(gerencial.HorasGlobaisPorEmpresa(3, 4), 0);  // Gama has no configuration
    EXPECT_EQ(gerencial.HorasGlobaisPorEmpresa(1, 3), 0);  // Carla has no office time
    EXPECT_EQ(gerencial.SegundosClientes(), 9900);
    // No carry for the office-only users of the management analysis.
    EXPECT_DOUBLE_EQ(gerencial.TempoSomenteGlobal(2, 1200), 1000.0 * 1200 / 9900);
    EXPECT_EQ(saldo(gerencial, 2), 0);
}

// Which users have office hours only: under rule 1 Bruno; under the equal splits his zero-time
// rows give him a client row in every company of the list.
TEST_F(TimeCostShared, OfficeOnlyUsers) {
    auto somenteGlobais = [](TnTempoCustoEmpresas& tempos) {
        std::vector<int> usuarios;
        TnClientDataSet& horas = tempos.HorasGlobaisUsuarios();
        for (horas.First(); !horas.Eof(); horas.Next())
            if (horas.FieldByName("EHSOHGLOBAL")->AsBoolean()) usuarios.push_back(horas.FieldByName("CODIGOUSUARIO")->AsInteger());
        return usuarios;
    };
    TnTempoCustoEmpresas regra1 = montar(F::CustoTempo, R::ttrHorasCadaEmpresa);
    EXPECT_EQ(somenteGlobais(regra1), std::vector<int>{2});
    TnTempoCustoEmpresas regra2 = montar(F::CustoTempo, R::ttrTotalEmpresas);
    EXPECT_TRUE(somenteGlobais(regra2).empty());
    // A selection of no company gives no zero-time rows: Bruno stays office-only.
    TnTempoCustoEmpresas nenhuma = montar(F::CustoTempo, R::ttrTotalEmpresas, "500");
    EXPECT_EQ(somenteGlobais(nenhuma), std::vector<int>{2});
}

TEST_F(TimeCostShared, ZeroTimeRowsStatement) {
    EXPECT_EQ(TnTempoCustoEmpresas::MontarSQLEmpresaUsuario(F::CustoTempo, R::ttrTotalEmpresas, " "),
              "select E.CODIGOEMPRESA ,E.NOMEEMPRESA ,U.CODIGOUSUARIO ,U.NOMEUSUARIOCOMPL ,U.CUSTOHORA ,0.0 as TEMPOUSO "
              "from EMPRESA E CROSS JOIN USUARIO U   where {UCASE(U.NOMEUSUARIO)} not like '%#Q'");
    EXPECT_EQ(TnTempoCustoEmpresas::MontarSQLEmpresaUsuario(F::CustoTempo, R::ttrTotalEmpresasMargemLucro, " 1-3 "),
              "select E.CODIGOEMPRESA ,E.NOMEEMPRESA ,U.CODIGOUSUARIO ,U.NOMEUSUARIOCOMPL ,U.CUSTOHORA ,0.0 as TEMPOUSO "
              "from EMPRESA E CROSS JOIN USUARIO U   JOIN CFGEMPRESAORG CFG ON CFG.CODIGOEMPRESA = E.CODIGOEMPRESA  "
              "where {UCASE(U.NOMEUSUARIO)} not like '%#Q' and (E.CODIGOEMPRESA BETWEEN 1 AND 3)");
    EXPECT_EQ(TnTempoCustoEmpresas::MontarSQLEmpresaUsuario(F::Gerencial, R::ttrTotalEmpresas, ""),
              "select E.CODIGOEMPRESA ,E.NOMEEMPRESA ,U.CODIGOUSUARIO ,U.NOMEUSUARIOCOMPL ,U.CUSTOHORA ,0.0 as TEMPOUSO "
              "from EMPRESA E, USUARIO U   ");
    EXPECT_EQ(TnTempoCustoEmpresas::MontarSQLEmpresaUsuario(F::Gerencial, R::ttrTotalEmpresasMargemLucro, "40000"),
              "select E.CODIGOEMPRESA ,E.NOMEEMPRESA ,U.CODIGOUSUARIO ,U.NOMEUSUARIOCOMPL ,U.CUSTOHORA ,0.0 as TEMPOUSO "
              "from EMPRESA E, USUARIO U   JOIN CFGEMPRESAORG CFG ON CFG.CODIGOEMPRESA = E.CODIGOEMPRESA   Where "
              "(E.CODIGOEMPRESA IN (40000))");
}

// A company without a margin is computed at -1 percent; the margin text reads in the locale.
TEST_F(TimeCostShared, MarginOfTheCompany) {
    EXPECT_EQ(BuscarMargemLucro("1"), "10");
    EXPECT_EQ(BuscarMargemLucro("40000"), "12,5");
    EXPECT_EQ(BuscarMargemLucro("2"), "");  // a row without margin
    EXPECT_EQ(BuscarMargemLucro("3"), "");  // no row
    EXPECT_DOUBLE_EQ(MargemLucro(100.0, 25.5, "12,5"), 15.69);
    EXPECT_DOUBLE_EQ(MargemLucro(100.0, 0, ""), -1.0);
    EXPECT_EQ(MensagemSemMargem(3, "Gama Indústria ME"), "Empresa: 0003 - Gama Indústria ME - Sem margem de lucro configurada");
}
