// The time-cost analysis and the management analysis on the demo database, February 2025 (Lucas
// in training: office time only and no cost per hour yet; the technical account SUPORTE#Q has
// time): the users section's totals and the management table's company count recomputed with
// SQL, the apportionment losing no time in any month of 2025 (and July's last company to the
// cent), and the host printing every definition in both formats.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "costs/shared/TempoCustoEmpresas.h"
#include "host/PluginDirectory.h"
#include "host/ReportRun.h"
#include "platform/util/Nutil.h"
#include "tests/support/DemoDatabaseSuite.h"
#include "tests/support/ScratchPath.h"
#include "tests/support/TestDatabase.h"

namespace {

const std::string kFevereiro = "01/02/2025";
const std::string kPeriodoSql = " T.DATAUSO between '2025-02-01' and '2025-02-28' ";

std::string parametro(const TkpxPairs& params, const std::string& nome) {
    for (const auto& [chave, valor] : params)
        if (chave == nome) return valor;
    return "";
}

// The print parameters of the last section n printed.
TkpxPairs ultimaSecao(const PrintedReport& impresso, int n) {
    TkpxPairs params;
    for (const TkpxEvent& evento : impresso.Report->Events())
        if (const auto* secao = std::get_if<TkpxSectionPrinted>(&evento); secao && secao->Section == n) params = secao->Params;
    return params;
}

PrintedReport imprimir(const std::string& plugin, const std::string& definicao, const ParameterValues& parametros) {
    PluginLibrary biblioteca(PluginPath(DefaultPluginDirectory(), plugin));
    return PrintReport(biblioteca, ReportDefinition::Load(DefinitionPath(definicao)), parametros);
}

// "1.234,56" as a number.
double numero(std::string texto) {
    std::erase(texto, '.');
    return StrToFloat(texto);
}

// Sums each user's apportioned seconds over every company of the walk.
class SomaPorUsuario : public TnImpressaoEmpresas {
public:
    std::map<int, double> segundos;
    void InicioEmpresa(const TnEmpresaAnalise&) override {}
    void LinhaUsuario(const TnEmpresaAnalise&, const TnLinhaUsuario& linha) override {
        segundos[linha.usuario] += linha.segundos;
    }
    void FimEmpresa(const TnEmpresaAnalise&, const TnFechamentoEmpresa&, bool) override {}
};

}  // namespace

class TimeCostDemo : public DemoDatabaseSuite {};

// Hours and labour of the users section: every user but the "#Q" account, at the cost per hour
// of the latest history row up to the month's end (none: 0).
TEST_F(TimeCostDemo, UsersSectionTotalsAgreeWithSql) {
    Nutildb::TnSQLDataSet esperado = Nutildb::ExecutarSQL(
        "select sum(T.TEMPOUSO), sum(T.TEMPOUSO * coalesce((select H.CUSTOHORA from USUARIOHISTORICO H where "
        "H.CODIGOUSUARIO = T.CODIGOUSUARIO and H.DATAHISTORICO <= '2025-02-28' order by H.DATAHISTORICO desc limit 1), "
        "0)) / 3600.0 from TEMPOUSO T join USUARIO U on U.CODIGOUSUARIO = T.CODIGOUSUARIO where" +
        kPeriodoSql + "and upper(U.NOMEUSUARIO) not like '%#Q'");
    const double segundos = esperado->Fields(0)->AsFloat();
    const double maoObra = esperado->Fields(1)->AsFloat();
    ASSERT_GT(segundos, 0);

    const PrintedReport impresso = imprimir("vlumoranalisecustotempo", "vlumoranalisecustotempo", {{"pCompet", kFevereiro}});
    const TkpxPairs totais = ultimaSecao(impresso, 14);
    EXPECT_EQ(parametro(totais, "RD61"), Nutil::ConverteSegundoEmHoraStr(segundos, false, "%hhhhh:%mm"));
    EXPECT_NEAR(numero(parametro(totais, "RD62")), maoObra, 0.006);
}

// One line per client company with time in the month, whoever recorded it.
TEST_F(TimeCostDemo, ManagementTableCountsTheCompaniesWithTime) {
    Nutildb::TnSQLDataSet empresas = Nutildb::ExecutarSQL(
        "select count(distinct T.CODIGOEMPRESA) from TEMPOUSO T join USUARIO U on U.CODIGOUSUARIO = T.CODIGOUSUARIO "
        "where" + kPeriodoSql + "and T.CODIGOEMPRESA <> 0");
    const PrintedReport impresso = imprimir("vLumORAnaliseGerencial", "vLumORAnaliseGerencial", {{"pCompet", kFevereiro}});
    EXPECT_EQ(parametro(ultimaSecao(impresso, 8), "RD01"), "Total de Empresas: " + empresas->Fields(0)->AsString());
}

// Without a company filter, each user's apportioned seconds over all companies of a month are
// the user's client plus office seconds of that month, to the second, in every month of 2025
// and under every rule: the whole seconds of the carry lose nothing. The management analysis
// keeps the fractions under rule 1 and agrees within rounding there. February has Lucas with
// office time only.
TEST_F(TimeCostDemo, ApportionmentLosesNoTime) {
    for (const TnFormaAnalise forma : {TnFormaAnalise::CustoTempo, TnFormaAnalise::Gerencial}) {
        const bool custoTempo = forma == TnFormaAnalise::CustoTempo;
        SCOPED_TRACE(custoTempo ? "custo por tempo" : "gerencial");
        std::map<int, std::map<int, double>> registrados;  // month -> user -> seconds
        Nutildb::TnSQLDataSet tempo = Nutildb::ExecutarSQL(
            "select cast(strftime('%m', T.DATAUSO) as integer), T.CODIGOUSUARIO, sum(T.TEMPOUSO) from TEMPOUSO T "
            "join USUARIO U on U.CODIGOUSUARIO = T.CODIGOUSUARIO where T.DATAUSO between '2025-01-01' and "
            "'2025-12-31' " + std::string(custoTempo ? "and upper(U.NOMEUSUARIO) not like '%#Q' " : "") +
            "group by 1, 2");
        for (tempo->First(); !tempo->Eof(); tempo->Next())
            registrados[tempo->Fields(0)->AsInteger()][tempo->Fields(1)->AsInteger()] = tempo->Fields(2)->AsFloat();
        ASSERT_EQ(registrados.size(), 12u);
        ASSERT_EQ(registrados[2].count(6), 1u);

        for (const auto& [mes, usuarios] : registrados) {
            for (const TnTipoRateioTempoUso regra :
                 {TnTipoRateioTempoUso::ttrHorasCadaEmpresa, TnTipoRateioTempoUso::ttrTotalEmpresas,
                  TnTipoRateioTempoUso::ttrTotalEmpresasMargemLucro}) {
                SCOPED_TRACE("mes " + std::to_string(mes) + ", regra " + std::to_string(static_cast<int>(regra) + 1));
                const TDateTime inicio = EncodeDate(2025, mes, 1);
                TnTempoCustoEmpresas tempos(forma, regra, inicio, EndOfTheMonth(inicio), "");
                tempos.CarregarEmpresasRateio();
                tempos.CarregarTempos();
                tempos.MontarTempoUso();
                tempos.MontarHorasGlobaisUsuarios();
                SomaPorUsuario soma;
                tempos.PercorrerEmpresas(1.0, soma);
                ASSERT_EQ(soma.segundos.size(), usuarios.size());
                const bool fracoes = !custoTempo && regra == TnTipoRateioTempoUso::ttrHorasCadaEmpresa;
                for (const auto& [usuario, registrado] : usuarios) {
                    if (fracoes)
                        EXPECT_NEAR(soma.segundos[usuario], registrado, 1e-6) << usuario;
                    else
                        EXPECT_EQ(soma.segundos[usuario], registrado) << usuario;
                }
            }
        }
    }
}

// July 2025 under rule 1: company 0020 is the last of the walk, where the users' carries end.
// Its labour cost and amount to charge, worked out from the users' apportioned seconds with exact
// fractions, are 5.854,34 and 8.769,00; a second lost at the end of a carry shows in the cents.
TEST_F(TimeCostDemo, LastCompanyOfTheMonthGetsTheCarriedSeconds) {
    const PrintedReport impresso =
        imprimir("vlumoranalisecustotempo", "vlumoranalisecustotempo", {{"pCompet", "01/07/2025"}});
    std::string empresa;
    std::string maoObra;
    std::string valor;
    for (const TkpxEvent& evento : impresso.Report->Events()) {
        const auto* secao = std::get_if<TkpxSectionPrinted>(&evento);
        if (!secao) continue;
        const std::string rd01 = parametro(secao->Params, "RD01");
        if (secao->Section == 8 && !rd01.starts_with("****")) empresa = rd01;
        if (secao->Section != 16 || !empresa.starts_with("0020 - ")) continue;
        if (parametro(secao->Params, "RD83") == "Total: ") maoObra = parametro(secao->Params, "RD81");
        if (parametro(secao->Params, "RD81") == "Valor a ser cobrado: ") valor = parametro(secao->Params, "RD82");
    }
    EXPECT_EQ(maoObra, "5.854,34");
    EXPECT_EQ(valor, "8.769,00");
}

TEST_F(TimeCostDemo, HostPrintsEveryDefinitionInBothFormats) {
    const std::string saida = ScratchPath("custotempo-demo.out");
    const std::string erros = ScratchPath("custotempo-demo.err");
    struct Definicao {
        std::string plugin;
        std::string opcoes;
        std::string texto;       // in the text format
        std::string transcrito;  // in the transcript
    };
    const std::vector<Definicao> definicoes = {
        {"vlumoranalisecustotempo", "", "Custo Fixo pelo Valor total das Horas: ", "\"RD81\":\"Total Geral a ser Cobrado: \""},
        {"vLumORAnaliseGerencial", "", "Total de Empresas: ", "\"RD04\":"},
        {"vLumORAnaliseGerencial", " --definition vLumRRAnaliseGerencialResumoHoras", "Valor a ser cobrado: ",
         "\"RD83\":\"Total de Empresas: "},
    };
    for (const Definicao& definicao : definicoes) {
        for (const std::string formato : {"text", "transcript"}) {
            const std::string comando = ProgramDirectory() + "/vlum print " + definicao.plugin + definicao.opcoes +
                                        " --db " + path_ + " -p pCompet=" + kFevereiro + " -p pRateioHoras=2 --format " +
                                        formato + " --out " + saida + " 2> " + erros;
            const int status = std::system(comando.c_str());
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << comando;
            const std::string impresso = ReadFile(saida);
            EXPECT_NE(impresso.find(formato == "text" ? definicao.texto : definicao.transcrito), std::string::npos)
                << comando;
            // The notice of a company without a margin is the user's, on standard error.
            EXPECT_EQ(impresso.find("Sem margem de lucro configurada"), std::string::npos) << comando;
            EXPECT_NE(ReadFile(erros).find("Sem margem de lucro configurada"), std::string::npos) << comando;
            std::filesystem::remove(saida);
        }
    }
}
