// The four chart reports on the demo database: their points against figures computed with SQL,
// and the host prints each of them in both formats with its SVG pictures, which show the texts
// of the chart's section and cut no label, however many pictures there are.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "RunVlum.h"
#include "SvgPicture.h"
#include "host/PluginDirectory.h"
#include "platform/office/Nutilpersonal.h"
#include "platform/office/Vlumsfuncoes_u.h"
#include "tests/support/DemoDatabaseSuite.h"
#include "tests/support/Golden.h"
#include "tests/support/TestDatabase.h"

namespace {

using Pontos = std::map<std::string, double>;

const ParameterValues kMarco = {{"pDataIni", "01/03/2025"}, {"pDataFim", "31/03/2025"}};

// The points of every chart the report printed, by label (a label met twice adds up).
Pontos pontosImpressos(const std::string& plugin, const ParameterValues& parametros) {
    Pontos pontos;
    const PrintedReport impresso = PrintPlugin(plugin, parametros);
    for (const TkpxEvent& evento : impresso.Report->Events())
        if (const auto* secao = std::get_if<TkpxSectionPrinted>(&evento))
            for (const TkpxChartSnapshot& grafico : secao->Charts)
                for (const TkpxChartPoint& ponto : grafico.Series.at(0).Points) pontos[ponto.Label] += ponto.Value;
    return pontos;
}

// Label (first column) and value (second) of every row of a query.
Pontos consultar(const std::string& sql) {
    Pontos pontos;
    Nutildb::TnSQLDataSet resultado = Nutildb::ExecutarSQL(sql);
    for (resultado->First(); !resultado->Eof(); resultado->Next())
        pontos[resultado->Fields(0)->AsString()] += resultado->Fields(1)->AsFloat();
    return pontos;
}

// The lines a picture should show above each chart of a transcript, in print order: the captions
// of the chart's section, a caption of several lines giving one each, an empty one none.
std::vector<std::vector<std::string>> textosDosGraficos(const std::string& transcricao) {
    std::vector<std::vector<std::string>> textos;
    std::istringstream linhas(transcricao);
    for (std::string linha; std::getline(linhas, linha);) {
        const auto secao = nlohmann::ordered_json::parse(linha);
        if (!secao.contains("charts")) continue;
        std::vector<std::string> daSecao;
        for (const auto& legenda : secao.at("captions")) {
            std::istringstream partes(legenda.get<std::string>());
            for (std::string parte; std::getline(partes, parte);)
                if (!parte.empty()) daSecao.push_back(parte);
        }
        textos.insert(textos.end(), secao.at("charts").size(), daSecao);
    }
    return textos;
}

std::vector<std::string> textosDaFigura(const SvgPicture& figura) {
    std::vector<std::string> textos;
    for (const SvgElement& texto : figura.OfKind("texto")) textos.push_back(texto.text);
    return textos;
}

}  // namespace

class ChartReportsDemo : public DemoDatabaseSuite {};

TEST_F(ChartReportsDemo, EntryCountsFoldedByModuleInOneChart) {
    Pontos esperados;
    Nutildb::TnSQLDataSet porModulo = Nutildb::ExecutarSQL(
        "select CODIGOMODULO, sum(QTDELANCAMENTO) from LANCAMENTOMODULO where DATALANCAMENTO between '2025-03-01' and "
        "'2025-03-31' and ORIGEMLANCAMENTO in (1, 2, 3) group by CODIGOMODULO");
    for (porModulo->First(); !porModulo->Eof(); porModulo->Next())
        esperados[Nutilpersonal::STR_nPerModulo[Vlumsfuncoes_u::PegarCodigoModulo(porModulo->Fields(0)->AsInteger()) - 1]] +=
            porModulo->Fields(1)->AsFloat();
    ASSERT_GT(esperados.size(), 1u);
    EXPECT_EQ(pontosImpressos("vLumOGLancamentoPorUsuario", {{"pDataIni", "01/03/2025"},
                                                             {"pDataFim", "31/03/2025"},
                                                             {"pQuebra", "9"},
                                                             {"pTotalizarModulo", "1"}}),
              esperados);
}

TEST_F(ChartReportsDemo, TimeAndPagesPerDepartmentFromTheCompetenceDate) {
    const std::string departamento =
        " from %s X left join ATIVIDADE A on A.CODIGOATIVIDADE = X.CODIGOATIVIDADE left join DEPARTAMENTOESCRIT D on "
        "D.CODIGODPTOESCRIT = A.CODIGODPTOESCRIT where X.%s >= '2025-03-15' and X.%s < '2025-04-01' group by 1";
    auto sql = [&](const std::string& campos, const char* tabela, const char* data) {
        std::string texto = departamento;
        for (const char* parte : {tabela, data, data}) texto.replace(texto.find("%s"), 2, parte);
        return "select coalesce(D.DESCRDPTOESCRIT, 'GERAL'), " + campos + texto;
    };
    const Pontos paginas = consultar(sql("sum(X.QTDEPAGINA)", "IMPRESSAORELAT", "DATAIMPRESSAO"));
    ASSERT_GT(paginas.size(), 1u);
    EXPECT_EQ(pontosImpressos("vLumOGCustoDepartamento", {{"pTipoRel", "3"}, {"pCompet", "15/03/2025"}}), paginas);

    // The time points are labelled with the hours before the department.
    Pontos tempos;
    for (const auto& [rotulo, valor] : pontosImpressos("vLumOGCustoDepartamento", {{"pTipoRel", "2"}, {"pCompet", "15/03/2025"}}))
        tempos[rotulo.substr(rotulo.find(' ') + 1)] += valor;
    EXPECT_EQ(tempos, consultar(sql("sum(X.TEMPOUSO)", "TEMPOUSO", "DATAUSO")));
}

TEST_F(ChartReportsDemo, TaskPairsPerCategory) {
    const Pontos esperados = consultar(
        "select case when P.FEITAS > 0 and P.NAOFEITAS > 0 then 'Parcial' when P.FEITAS > 0 then 'Sim' "
        "when P.NAOFEITAS > 0 then 'Não' else 'Não Possuí Movimento' end, count(*) from ("
        "  select E.CODIGOTAREFA, E.CODIGOEMPRESA,"
        "  (select count(*) from MOVIMENTOTAREFA M where M.CODIGOTAREFA = E.CODIGOTAREFA and M.CODIGOEMPRESA = "
        "E.CODIGOEMPRESA and M.DATATAREFA between '2025-03-01' and '2025-03-31' and M.SITUACTAREFA = 1) as FEITAS,"
        "  (select count(*) from MOVIMENTOTAREFA M where M.CODIGOTAREFA = E.CODIGOTAREFA and M.CODIGOEMPRESA = "
        "E.CODIGOEMPRESA and M.DATATAREFA between '2025-03-01' and '2025-03-31' and coalesce(M.SITUACTAREFA, 0) <> 1) "
        "as NAOFEITAS"
        "  from (select distinct CODIGOTAREFA, CODIGOEMPRESA from TAREFAESTAB) E) P group by 1 "
        "union all select 'Não Possuí Tarefa', count(*) from TAREFA T where T.TIPOTAREFA = 2 and T.CODIGOTAREFA not in "
        "(select CODIGOTAREFA from TAREFAESTAB) having count(*) > 0");
    ASSERT_GT(esperados.size(), 2u);
    EXPECT_EQ(pontosImpressos("vLumOGTarefaConcluida", kMarco), esperados);
}

// One row per task of an establishment and movement in the period, or one row when it has none:
// a movement whose situation is not stated is not done. A blank date leaves that end open.
TEST_F(ChartReportsDemo, TaskSituationRowsPerCategory) {
    struct Caso {
        std::string inicio, fim, periodo;
    };
    const std::vector<Caso> casos = {
        {"01/01/2025", "31/12/2025", "M.DATATAREFA between '2025-01-01' and '2025-12-31'"},
        {"", "31/03/2025", "M.DATATAREFA <= '2025-03-31'"},
        {"01/10/2025", "", "M.DATATAREFA >= '2025-10-01'"},
        {"", "", "1 = 1"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.periodo);
        const std::string movidas =
            " from MOVIMENTOTAREFA M join TAREFAESTAB TE on M.CODIGOEMPRESA = TE.CODIGOEMPRESA and M.CODIGOESTAB = "
            "TE.CODIGOESTAB and M.CODIGOTAREFA = TE.CODIGOTAREFA join TAREFA T on T.CODIGOTAREFA = TE.CODIGOTAREFA "
            "where T.TIPOTAREFA = 2 and " + caso.periodo;
        const Pontos esperados = consultar(
            "select 'Sim', count(*)" + movidas + " and M.SITUACTAREFA = 1 having count(*) > 0 union all "
            "select 'Não', count(*)" + movidas + " and (M.SITUACTAREFA is null or M.SITUACTAREFA <> 1) having count(*) > 0 "
            "union all select 'Não Possuí Movimento', count(*) from TAREFAESTAB TE join TAREFA T on T.CODIGOTAREFA = "
            "TE.CODIGOTAREFA where T.TIPOTAREFA = 2 and not exists (select 1 from MOVIMENTOTAREFA M where "
            "M.CODIGOEMPRESA = TE.CODIGOEMPRESA and M.CODIGOESTAB = TE.CODIGOESTAB and M.CODIGOTAREFA = TE.CODIGOTAREFA "
            "and " + caso.periodo + ") having count(*) > 0");
        ASSERT_EQ(esperados.size(), 3u);
        EXPECT_EQ(pontosImpressos("vLumOGDemonstrativoEmpresaPorTrf", {{"pDataIni", caso.inicio}, {"pDataFim", caso.fim}}),
                  esperados);
    }
}

TEST_F(ChartReportsDemo, HostPrintsEveryChartInBothFormatsWithReadablePicturesOfItsSection) {
    // The company line of the first group by company: the lowest company and establishment with
    // an entry in the period.
    Nutildb::TnSQLDataSet empresa = Nutildb::ExecutarSQL(
        "select L.CODIGOEMPRESA, E.NOMEEMPRESA, S.APELIDOESTAB from LANCAMENTOMODULO L join EMPRESA E on "
        "E.CODIGOEMPRESA = L.CODIGOEMPRESA join ESTAB S on S.CODIGOEMPRESA = L.CODIGOEMPRESA and S.CODIGOESTAB = "
        "L.CODIGOESTAB where L.DATALANCAMENTO between '2025-03-01' and '2025-03-31' order by L.CODIGOEMPRESA, "
        "L.CODIGOESTAB limit 1");
    ASSERT_FALSE(empresa->Eof());
    char codigo[8];
    std::snprintf(codigo, sizeof codigo, "%04d", empresa->Fields(0)->AsInteger());
    const std::string linhaEmpresa =
        "Empresa: " + std::string(codigo) + " - " + empresa->Fields(1)->AsString() + " - " + empresa->Fields(2)->AsString();

    struct Caso {
        std::string plugin, parametros;
        std::vector<std::string> primeirosTextos;  // of the first picture
    };
    const std::vector<Caso> casos = {
        {"vLumOGLancamentoPorUsuario", "-p pDataIni=01/03/2025 -p pDataFim=31/03/2025 -p pQuebra=1",
         {"Total Lançamentos por Empresa/Módulo/Usuário - 01/03/2025 a 31/03/2025", linhaEmpresa}},
        {"vLumOGLancamentoPorUsuario", "-p pDataIni=01/03/2025 -p pDataFim=31/03/2025 -p pQuebra=2",
         {"Total Lançamentos por Módulo/Usuário - 01/03/2025 a 31/03/2025"}},
        {"vLumOGCustoDepartamento", "-p pCompet=01/03/2025 -p pTipoRel=1",
         {"Custo por Departamento Escritório - Competência: 03/2025"}},
        {"vLumOGTarefaConcluida", "-p pDataIni=01/03/2025 -p pDataFim=31/03/2025", {}},
        {"vLumOGDemonstrativoEmpresaPorTrf", "-p pDataIni=01/03/2025 -p pDataFim=31/03/2025",
         {"Demonstrativo de Tarefas - Período: 01/03/2025 a 31/03/2025"}},
    };
    for (const Caso& caso : casos)
        for (const std::string formato : {"text", "transcript"}) {
            SCOPED_TRACE(caso.plugin + " " + caso.parametros + " " + formato);
            TemporaryDirectory figuras;
            const Outcome saida = vlum("print " + caso.plugin + " --db " + path_ + " " + caso.parametros + " --format " +
                                       formato + " --charts " + figuras.Path());
            ASSERT_EQ(saida.status, 0) << saida.err;
            EXPECT_NE(saida.out.find(formato == "text" ? "#" : "\"charts\""), std::string::npos);
            const auto figura = [&](size_t n) { return figuras / (caso.plugin + "-" + std::to_string(n) + ".svg"); };
            ASSERT_TRUE(std::filesystem::exists(figura(1)));
            if (formato == "text") continue;  // the same pictures as with the transcript

            EXPECT_EQ(textosDaFigura(ReadSvg(ReadFile(figura(1)))), caso.primeirosTextos);
            const std::vector<std::vector<std::string>> textos = textosDosGraficos(saida.out);
            for (size_t n = 1; n <= textos.size(); ++n) {
                SCOPED_TRACE(figura(n));
                const SvgPicture desenho = ReadSvg(ReadFile(figura(n)));
                ExpectReadable(desenho);
                EXPECT_EQ(textosDaFigura(desenho), textos[n - 1]);
            }
            EXPECT_FALSE(std::filesystem::exists(figura(textos.size() + 1)));
        }
}

// The entry counts of the year, a chart per company, establishment and module: far more pictures
// than the run may open descriptors, written as each one's temporary file is closed before the
// next is created. A run with fewer pictures (one per module) then leaves none of the earlier
// run's above its own in the directory.
TEST_F(ChartReportsDemo, MorePicturesThanDescriptorsThenFewerReplaceThemAll) {
    TemporaryDirectory figuras;
    const std::string print = "print vLumOGLancamentoPorUsuario --db " + path_ +
                              " -p pDataIni=01/01/2025 -p pDataFim=31/12/2025 --format transcript --charts " + figuras.Path();
    const auto contar = [&] {
        const auto entradas = std::filesystem::directory_iterator(figuras.Path());
        return static_cast<size_t>(std::distance(begin(entradas), end(entradas)));
    };
    struct rlimit limite {};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limite), 0);
    const struct rlimit baixo {200, limite.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &baixo), 0);
    const Outcome todas = vlum(print);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limite), 0);
    ASSERT_EQ(todas.status, 0) << todas.err;
    EXPECT_GT(textosDosGraficos(todas.out).size(), 200u);
    EXPECT_EQ(contar(), textosDosGraficos(todas.out).size());

    const Outcome porModulo = vlum(print + " -p pQuebra=2");
    ASSERT_EQ(porModulo.status, 0) << porModulo.err;
    EXPECT_EQ(contar(), textosDosGraficos(porModulo.out).size());
    EXPECT_TRUE(std::filesystem::exists(figuras / "vLumOGLancamentoPorUsuario-1.svg"));
}
