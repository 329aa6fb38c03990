// Hours per user, company and activity: vLumORResumHoraUsuarioEmpresaAtividade and
// its variant vLumORResumHoraUsuarioDptoAtividade on the fixture tests/fixtures/horas.sql,
// against golden transcripts.
//
// The fixture holds time from December 2024 to June 2025: the office's own time (company 0),
// time without activity, an activity without department, a user whose only time is the office's,
// and in May a single record of 0 seconds.

#include <gtest/gtest.h>

#include "tests/support/Golden.h"
#include "tests/support/TestDatabase.h"
#include "host/TextRenderer.h"

namespace {

const std::string kEmpresaAtividade = "vLumORResumHoraUsuarioEmpresaAtividade";
const std::string kDptoAtividade = "vLumORResumHoraUsuarioDptoAtividade";

// A golden file of the plug-in.
std::string Golden(const std::string& plugin, const std::string& nome) {
    return "statistics/" + plugin + "/golden/" + nome;
}

// The print parameter's value in every printed section of the given number, in order.
std::vector<std::string> ValoresImpressos(const TkpxReport& report, int secao, const std::string& nome) {
    std::vector<std::string> valores;
    for (const TkpxEvent& event : report.Events()) {
        const auto* printed = std::get_if<TkpxSectionPrinted>(&event);
        if (!printed || printed->Section != secao) continue;
        for (const auto& [n, v] : printed->Params)
            if (n == nome) valores.push_back(v);
    }
    return valores;
}

const ParameterValues kTrimestre = {{"pDataIni", "01/01/2025"}, {"pDataFim", "31/03/2025"}};

ParameterValues Com(ParameterValues base, const ParameterValues& mais) {
    base.insert(base.end(), mais.begin(), mais.end());
    return base;
}

}  // namespace

class HoursSummariesPerUser : public ::testing::Test {
protected:
    TestDatabase database{"horas.sql"};
};

// The four forms of the date clause, with and without selections, in the company layout.
TEST_F(HoursSummariesPerUser, CompanyLayoutDateClausesAndSelections) {
    ExpectGoldenCasos(kEmpresaAtividade, Golden(kEmpresaAtividade, "empresa-periodos.jsonl"),
                      {{"ambas as datas", kTrimestre},
                       {"só a data final", {{"pDataFim", "31/03/2025"}}},
                       {"só a data inicial", {{"pDataIni", "01/04/2025"}}},
                       {"nenhuma data", {}},
                       {"nenhuma data, empresas 1 e 3", {{"pCodigoEmpresa", "1;3"}}},
                       {"nenhuma data, todas as seleções",
                        {{"pCodigoUsuario", "1-2"}, {"pCodigoEmpresa", "0-2"}, {"pCodigoAtividade", "10;30"},
                         {"pCodigoDptoEscrit", "1"}}},
                       {"ambas as datas, usuário 2 e departamento 2",
                        Com(kTrimestre, {{"pCodigoUsuario", "2"}, {"pCodigoDptoEscrit", "2"}})},
                       {"só a data final, atividade 10", {{"pDataFim", "31/01/2025"}, {"pCodigoAtividade", "10"}}},
                       {"só a data inicial, empresa 0", {{"pDataIni", "01/02/2025"}, {"pCodigoEmpresa", "0"}}}});
}

// Company 0 prints "Geral"; companies ordered by code, by name, by time (ascending) or not at all.
TEST_F(HoursSummariesPerUser, CompanyOrders) {
    ExpectGoldenCasos(kEmpresaAtividade, Golden(kEmpresaAtividade, "empresa-ordens.jsonl"),
                      {{"por código", Com(kTrimestre, {{"pOrdenarEmpresa", "1"}})},
                       {"por razão social", Com(kTrimestre, {{"pOrdenarEmpresa", "2"}})},
                       {"por horas", Com(kTrimestre, {{"pOrdenarEmpresa", "3"}})},
                       {"sem ordem de empresa", Com(kTrimestre, {{"pOrdenarEmpresa", ""}})}});
    PrintedReport porHoras = PrintPlugin(kEmpresaAtividade, Com(kTrimestre, {{"pOrdenarEmpresa", "3"}}));
    // User 2: company 0 (1200 s), 3 (6033 s), 2 (9601 s).
    const std::vector<std::string> empresas = ValoresImpressos(*porHoras.Report, 10, "RD22");
    EXPECT_EQ(std::vector<std::string>(empresas.begin() + 2, empresas.end() - 1),
              (std::vector<std::string>{"Geral", "Gama Indústria ME", "Beta Serviços S.A."}));
}

// The activity layout: orders of activities, the department selection without dates, and a
// user whose first company is the previous user's last company, who still gets its heading.
TEST_F(HoursSummariesPerUser, ActivityLayout) {
    const ParameterValues atividade = {{"pTotalizar", "1"}};
    ExpectGoldenCasos(kEmpresaAtividade, Golden(kEmpresaAtividade, "atividade.jsonl"),
                      {{"por código da atividade", Com(Com(kTrimestre, atividade), {{"pOrdenarAtividade", "1"}})},
                       {"por descrição da atividade", Com(Com(kTrimestre, atividade), {{"pOrdenarAtividade", "2"}})},
                       {"nenhuma data, departamento 2", Com(atividade, {{"pCodigoDptoEscrit", "2"}})},
                       {"só a empresa 0: cada usuário tem o cabeçalho da empresa",
                        Com(atividade, {{"pDataIni", "01/01/2025"}, {"pDataFim", "28/02/2025"}, {"pCodigoEmpresa", "0"}})}});
    PrintedReport geral = PrintPlugin(
        kEmpresaAtividade, Com(atividade, {{"pDataIni", "01/01/2025"}, {"pDataFim", "28/02/2025"}, {"pCodigoEmpresa", "0"}}));
    EXPECT_EQ(ValoresImpressos(*geral.Report, 9, "RD11"),
              (std::vector<std::string>(3, "Empresa: 0000 - Geral")));
}

// Fault mended: a percentage of a zero whole prints "0,000" (May holds one record of 0 s; the
// office's time of the month is 0 too).
TEST_F(HoursSummariesPerUser, PercentageOfAZeroWholeIsZero) {
    const ParameterValues maio = {{"pDataIni", "01/05/2025"}, {"pDataFim", "31/05/2025"}};
    ExpectGoldenCasos(kEmpresaAtividade, Golden(kEmpresaAtividade, "zero.jsonl"),
                      {{"empresa", maio}, {"atividade", Com(maio, {{"pTotalizar", "1"}})}});
    PrintedReport empresa = PrintPlugin(kEmpresaAtividade, maio);
    EXPECT_EQ(ValoresImpressos(*empresa.Report, 10, "RD26"), std::vector<std::string>{"0,000"});
    EXPECT_EQ(ValoresImpressos(*empresa.Report, 8, "RD01").back(), "Total de Horas do Escritório: 0:00:00");
    EXPECT_EQ(ValoresImpressos(*empresa.Report, 8, "RD01")[1],
              "Total de Horas: 0:00:00, equivalente a 0,000% das horas do escritório");
}

TEST_F(HoursSummariesPerUser, FailuresReachTheHost) {
    EXPECT_EQ(PrintError(kEmpresaAtividade, {{"pDataIni", "31/02/2025"}}), "pDataIni (Data inicial): '31/02/2025' não é uma data válida");
    EXPECT_EQ(PrintError(kEmpresaAtividade, {{"pCodigoEmpresa", "1;;3"}}),
              "pCodigoEmpresa (Empresas (códigos e intervalos)): Inclusão inválida: '1;;3'");
    EXPECT_EQ(PrintError(kEmpresaAtividade, {{"pCodigoUsuario", "a"}}),
              "pCodigoUsuario (Usuários (códigos e intervalos)): Inclusão inválida: 'a'");
}

TEST_F(HoursSummariesPerUser, TextRendering) {
    ExpectMatchesGolden(Golden(kEmpresaAtividade, "trimestre.txt"),
                   RenderText(*PrintPlugin(kEmpresaAtividade, Com(kTrimestre, {{"pTotalizar", "1"}})).Report));
    ExpectMatchesGolden(Golden(kDptoAtividade, "trimestre.txt"), RenderText(*PrintPlugin(kDptoAtividade, kTrimestre).Report));
}

// The variant walks the main data set: department headings for every user's first department
// (user 3's equals user 2's last), totals only after a positive sum at the end.
TEST_F(HoursSummariesPerUser, DepartmentVariant) {
    ExpectGoldenCasos(kDptoAtividade, Golden(kDptoAtividade, "departamentos.jsonl"),
                      {{"trimestre", kTrimestre},
                       {"maio: só 0 segundos", {{"pDataIni", "01/05/2025"}, {"pDataFim", "31/05/2025"}}},
                       {"sem datas", {}},
                       {"período sem tempo", {{"pDataIni", "01/01/2024"}, {"pDataFim", "31/01/2024"}}}});
    PrintedReport trimestre = PrintPlugin(kDptoAtividade, kTrimestre);
    const std::vector<std::string> departamentos = ValoresImpressos(*trimestre.Report, 9, "RD11");
    ASSERT_FALSE(departamentos.empty());
    EXPECT_EQ(departamentos.back(), "Departamento: 0002 - Fiscal");
    EXPECT_EQ(departamentos[departamentos.size() - 2], "Departamento: 0002 - Fiscal");
}
