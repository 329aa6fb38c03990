// The monthly hours summary by company and department on the small
// fixture tests/fixtures/horas.sql, against golden transcripts.
//
// The fixture's first quarter of 2025 holds companies 1 and 2 with time in every month,
// company 3 with time in January and March only, and company 4 with none; the office's own
// time (company 0) falls on an activity without department, on department 1, without activity
// and on a user no client company's time names. April holds office time only. Company 2 has a
// CFGEMPRESAORG row without margin and company 4 none.

#include <gtest/gtest.h>


#include "tests/support/Golden.h"
#include "tests/support/TestDatabase.h"
#include "host/PluginDirectory.h"
#include "host/ReportRun.h"
#include "host/TextRenderer.h"
#include "host/TranscriptRenderer.h"

namespace {

const std::string kPlugin = "vLumORResumHoraEmpresaDptoAtividadeUsuario";

using Caso = GoldenCaso;

PrintedReport Imprimir(const ParameterValues& parametros) { return PrintPlugin(kPlugin, parametros); }

std::string Erro(const ParameterValues& parametros) { return PrintError(kPlugin, parametros); }

std::string Golden(const std::string& nome) { return "statistics/" + kPlugin + "/golden/" + nome; }

ParameterValues Parametros(const std::string& inicio, const std::string& fim, int quebra, int tipo, int rateio,
                           const std::string& empresas = "") {
    return {{"pDataIni", inicio},          {"pDataFim", fim},
            {"pQuebra", IntToStr(quebra)}, {"pTipo", IntToStr(tipo)},
            {"pRateioHoras", IntToStr(rateio)}, {"pCodigoEmpresa", empresas}};
}

std::string NomeCaso(const ParameterValues& parametros) {
    std::string nome;
    for (const auto& [parametro, valor] : parametros) nome += (nome.empty() ? "" : " ") + parametro + "=" + valor;
    return nome;
}

Caso Trimestre(int quebra, int tipo, int rateio, const std::string& empresas = "") {
    ParameterValues p = Parametros("01/01/2025", "31/03/2025", quebra, tipo, rateio, empresas);
    return {NomeCaso(p), p};
}

// The print parameters of the first printed section that shows the given one with the value.
TkpxPairs ParametrosDaSecao(const TkpxReport& report, int secao, const std::string& nome, const std::string& valor) {
    for (const TkpxEvent& event : report.Events()) {
        const auto* printed = std::get_if<TkpxSectionPrinted>(&event);
        if (!printed || printed->Section != secao) continue;
        for (const auto& [n, v] : printed->Params)
            if (n == nome && v == valor) return printed->Params;
    }
    return {};
}

std::string Valor(const TkpxPairs& pares, const std::string& nome) {
    for (const auto& [n, v] : pares)
        if (n == nome) return v;
    return "<ausente>";
}

}  // namespace

class HoursSummariesMonthly : public ::testing::Test {
protected:
    TestDatabase database{"horas.sql"};
};

// Each pQuebra × pTipo of the monthly summary under each apportionment rule, on the first quarter.
TEST_F(HoursSummariesMonthly, EveryBreakAndTypeUnderEachRule) {
    for (int rateio = 1; rateio <= 3; ++rateio) {
        SCOPED_TRACE(rateio);
        std::vector<Caso> casos;
        for (int quebra = 1; quebra <= 4; ++quebra)
            for (int tipo = 1; tipo <= 3; ++tipo) casos.push_back(Trimestre(quebra, tipo, rateio));
        ExpectGoldenCasos(kPlugin, Golden("rateio" + IntToStr(rateio) + ".jsonl"), casos);
    }
}

// Twelve months pass and fill R03 to R14; thirteen are refused, as is a start after the end.
TEST_F(HoursSummariesMonthly, PeriodChecks) {
    ExpectGoldenCasos(kPlugin, Golden("periodo.jsonl"),
                      {{"doze meses", Parametros("01/01/2025", "31/12/2025", 1, 1, 1)},
                       {"treze meses", Parametros("01/01/2025", "01/01/2026", 1, 1, 1)},
                       {"início depois do fim", Parametros("01/04/2025", "31/03/2025", 1, 1, 1)},
                       {"três meses", Parametros("01/01/2025", "31/03/2025", 2, 1, 1)}});
    EXPECT_EQ(Erro(Parametros("01/01/2025", "01/01/2026", 1, 1, 1)), "Limite máximo de meses excedido. (máximo 12 meses)");
    EXPECT_EQ(Erro(Parametros("01/12/2024", "30/11/2025", 1, 1, 1)), "");
    EXPECT_EQ(Erro(Parametros("16/03/2025", "15/03/2025", 1, 1, 1)),
              "A competência inicial deve ser anterior ou igual à competência final");
    EXPECT_EQ(Erro(Parametros("", "31/03/2025", 1, 1, 1)), "pDataIni (Competência inicial): parâmetro obrigatório não informado");

    PrintedReport doze = Imprimir(Parametros("01/01/2025", "31/12/2025", 1, 1, 1));
    const TkpxPairs cabecalho = ParametrosDaSecao(*doze.Report, 9, "R15", "Total");
    EXPECT_EQ(Valor(cabecalho, "R03"), "Jan/25");
    EXPECT_EQ(Valor(cabecalho, "R14"), "Dez/25");
    EXPECT_EQ(Valor(cabecalho, "R16"), "Média");
}

// A selection of digits only names one company: analytic whatever pTipo says, and under
// pQuebra 1 without the "Total" line. A list or an interval keeps pTipo.
TEST_F(HoursSummariesMonthly, SingleCompanyForcesTheAnalyticType) {
    ExpectGoldenCasos(kPlugin, Golden("selecao.jsonl"), {Trimestre(1, 3, 1, "2"), Trimestre(2, 2, 2, "2"), Trimestre(1, 3, 1, "1;2"),
                                        Trimestre(3, 2, 2, "2-3"), Trimestre(1, 1, 3, "4")});
}

// Under rule 3 every company of the table without a margin gets a kind-4 notice after the
// printing, also when nothing printed; the other rules send none.
TEST_F(HoursSummariesMonthly, MarginNotices) {
    ExpectGoldenCasos(kPlugin, Golden("margem.jsonl"), {Trimestre(1, 1, 3), Trimestre(1, 1, 3, "9"), Trimestre(1, 1, 2)});

    const std::vector<TkpxMessage> esperadas = {{4, "Empresa: 0002 - Beta Serviços S.A. - Sem margem de lucro configurada"},
                                                {4, "Empresa: 0004 - Delta Transportes Ltda - Sem margem de lucro configurada"}};
    PrintedReport nada = Imprimir(Parametros("01/01/2025", "31/03/2025", 1, 1, 3, "9"));
    EXPECT_EQ(nada.Report->PageCount(), 0);
    ASSERT_EQ(nada.Report->Messages().size(), esperadas.size());
    for (size_t i = 0; i < esperadas.size(); ++i) {
        EXPECT_EQ(nada.Report->Messages()[i].Kind, esperadas[i].Kind);
        EXPECT_EQ(nada.Report->Messages()[i].Text, esperadas[i].Text);
    }
    EXPECT_TRUE(Imprimir(Parametros("01/01/2025", "31/03/2025", 1, 1, 1)).Report->Messages().empty());
}

// Fault mended: the month headings step from the first day of the start month, so a period
// from the 15th of January to the 10th of March heads all three columns that the data fills.
TEST_F(HoursSummariesMonthly, MonthHeadingsStepFromTheFirstDayOfTheStartMonth) {
    const ParameterValues p = Parametros("15/01/2025", "10/03/2025", 1, 1, 1);
    ExpectGoldenCasos(kPlugin, Golden("meio-do-mes.jsonl"), {{NomeCaso(p), p}});
    PrintedReport impresso = Imprimir(p);
    const TkpxPairs cabecalho = ParametrosDaSecao(*impresso.Report, 9, "R15", "Total");
    EXPECT_EQ(Valor(cabecalho, "R03"), "Jan/25");
    EXPECT_EQ(Valor(cabecalho, "R04"), "Fev/25");
    EXPECT_EQ(Valor(cabecalho, "R05"), "Mar/25");
    EXPECT_EQ(Valor(cabecalho, "R06"), "<ausente>");  // cleared: not shown
    const TkpxPairs empresa1 = ParametrosDaSecao(*impresso.Report, 9, "R01", "0001");
    EXPECT_NE(Valor(empresa1, "R05"), "<ausente>");
}

// Fault mended: under rule 1 a month in which only the office has time (April) gives every
// company a share of 0 instead of a division by zero.
TEST_F(HoursSummariesMonthly, MonthWithOnlyOfficeTimeGivesNoShareUnderRuleOne) {
    const ParameterValues p = Parametros("01/01/2025", "30/04/2025", 1, 3, 1);
    ExpectGoldenCasos(kPlugin, Golden("somente-escritorio.jsonl"), {{NomeCaso(p), p}});
    PrintedReport impresso = Imprimir(p);
    for (const std::string codigo : {"0001", "0002", "0003"})
        EXPECT_EQ(Valor(ParametrosDaSecao(*impresso.Report, 9, "R01", codigo), "R06"), "0:00:00") << codigo;
}

// Company order by name, and activities of the office that no company has.
TEST_F(HoursSummariesMonthly, CompanyOrderByName) {
    ParameterValues p = Parametros("01/01/2025", "31/03/2025", 4, 1, 2);
    p.emplace_back("pOrdenar", "1");
    ExpectGoldenCasos(kPlugin, Golden("ordem-nome.jsonl"), {{NomeCaso(p), p}});
}

TEST_F(HoursSummariesMonthly, TextRendering) {
    const PrintedReport impresso = Imprimir(Parametros("01/01/2025", "31/03/2025", 3, 3, 3));
    ExpectMatchesGolden(Golden("trimestre.txt"), RenderText(*impresso.Report));
    // Under rule 3, companies 2 and 4 have no margin: a notice each, on standard error.
    EXPECT_EQ(TextMessages(*impresso.Report),
              "Mensagem\n"
              "Informação: Empresa: 0002 - Beta Serviços S.A. - Sem margem de lucro configurada\n"
              "Informação: Empresa: 0004 - Delta Transportes Ltda - Sem margem de lucro configurada\n");
}
