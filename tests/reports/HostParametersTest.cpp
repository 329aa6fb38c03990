// Parameter values a user gets wrong, refused by the host before anything runs; the choices
// and the parameter list a user can discover.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "tests/support/Golden.h"
#include "RunVlum.h"
#include "tests/support/TestDatabase.h"
#include "host/ParameterCheck.h"
#include "host/UsageError.h"

namespace {

struct RefusedCase {
    std::string plugin;
    std::string parameters;  // -p options, as shell words
    int status;
    std::string message;
};

const std::string kHoras = "-p pDataIni=01/01/2025 -p pDataFim=28/02/2025";

const std::vector<RefusedCase> kRefused = {
    {"vLumORResumHoraUsuarioDptoAtividade", "-p pDataIni=31/02/2025 -p pDataFim=31/03/2025", 1,
     "pDataIni (Data inicial): '31/02/2025' não é uma data válida"},
    {"vLumORCustoEscritEmpresaDpto", "-p pDataIni=31/02/2025 -p pDataFim=31/03/2025", 1,
     "pDataIni (Data inicial): '31/02/2025' não é uma data válida"},
    {"vLumORAcompHorasTrabUsuarioMensal", kHoras + " -p pTipo=dois", 1, "pTipo (Tipo): 'dois' não é um valor inteiro válido"},
    {"vLumORCustoEscritEmpresaDpto", "-p pDataFim=31/03/2025", 1, "pDataIni (Data inicial): parâmetro obrigatório não informado"},
    {"vLumORCustoEscritEmpresaDpto", "-p pDataIni= -p pDataFim=31/03/2025", 1,
     "pDataIni (Data inicial): parâmetro obrigatório não informado"},
    {"vLumORAcompHorasTrabUsuarioMensal", kHoras + " -p pQuebra=0", 1,
     "pQuebra (Quebra): '0' não é um dos valores aceitos (1 - Empresa / Usuário, 2 - Usuário / Empresa)"},
    {"vLumORAcompHorasTrabUsuarioMensal", kHoras + " -p pNada=1", 2, "o relatório vLumORAcompHorasTrabUsuarioMensal não tem o parâmetro pNada"},
};

}  // namespace

class HostParameters : public ::testing::Test {
protected:
    TestDatabase database{"horasusuario.sql"};
    TemporaryDirectory directory;
    std::string out = directory / "relatorio.txt";
    Outcome print(const std::string& plugin, const std::string& parameters) {
        return vlum("print " + plugin + " --db " + database.Path() + " " + parameters + " --out " + out);
    }
};

TEST_F(HostParameters, RefusedBeforeAnythingRunsNamingTheParameter) {
    for (const RefusedCase& c : kRefused) {
        Outcome outcome = print(c.plugin, c.parameters);
        EXPECT_EQ(outcome.status, c.status) << c.parameters;
        EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
        EXPECT_TRUE(std::filesystem::is_empty(directory.Path())) << c.parameters;
    }
}

TEST_F(HostParameters, RefusedThroughTheLibraryToo) {
    for (const RefusedCase& c : kRefused) {
        ParameterValues values;
        std::istringstream words(c.parameters);
        for (std::string option, pair; words >> option >> pair;) {
            const size_t equals = pair.find('=');
            values.emplace_back(pair.substr(0, equals), pair.substr(equals + 1));
        }
        EXPECT_EQ(PrintError(c.plugin, values), c.message) << c.parameters;
    }
}

TEST(ParameterCheck, FloatsOptionalsAndOtherValues) {
    ReportDefinition definition;
    definition.Name = "teste";
    definition.Parameters = {{"pValor", TkqdParamKind::Float, "Valor", "", false, {}, false},
                             {"pOpcao", TkqdParamKind::String, "Opção", "", false, {{"1", "Um"}, {"2", "Dois"}}, false},
                             {"pLivre", TkqdParamKind::Integer, "Livre", "", false, {{"1", "Um"}}, true}};
    auto check = [&](const ParameterValues& values) -> std::string {
        std::unique_ptr<TkpxReport> report = definition.BuildReport();
        FillParameters(*report, values);
        try {
            CheckParameters(definition, *report);
        } catch (const Exception& e) {
            return e.Message();
        }
        return "";
    };
    EXPECT_EQ(check({{"pValor", "1,5"}, {"pOpcao", " 2 "}, {"pLivre", "7"}}), "");
    EXPECT_EQ(check({}), "");  // optional and empty: accepted as before
    EXPECT_EQ(check({{"pValor", "1.5x"}}), "pValor (Valor): '1.5x' não é um valor de ponto flutuante válido");
    EXPECT_EQ(check({{"pOpcao", "3"}}), "pOpcao (Opção): '3' não é um dos valores aceitos (1 - Um, 2 - Dois)");
    EXPECT_EQ(check({{"pLivre", "x"}}), "pLivre (Livre): 'x' não é um valor inteiro válido");
}

// Blanks around a value are no part of it; a value the report gives a meaning to is accepted.
TEST_F(HostParameters, BlanksAroundAValueAndOpenChoices) {
    Outcome plain = print("vLumORAcompHorasTrabUsuarioMensal", kHoras + " -p pQuebra=2");
    ASSERT_EQ(plain.status, 0) << plain.err;
    const std::string expected = ReadFile(out);
    Outcome blanks = print("vLumORAcompHorasTrabUsuarioMensal", kHoras + " -p 'pQuebra= 2 '");
    ASSERT_EQ(blanks.status, 0) << blanks.err;
    EXPECT_EQ(ReadFile(out), expected);
    EXPECT_NE(expected.find("Usuário / Empresa"), std::string::npos);

    // Only the column headings print for another type, as the report defines it.
    Outcome otherType = print("vLumORAcompHorasTrabUsuarioMensal", kHoras + " -p pTipo=5");
    EXPECT_EQ(otherType.status, 0) << otherType.err;
}

TEST(HostDialog, RefusesWhatThePrintRefusesAndTrims) {
    Outcome choice = vlum("dialog vLumORAcompHorasTrabUsuarioMensal -p pOrdenar=3");
    EXPECT_EQ(choice.status, 1);
    EXPECT_NE(choice.err.find("pOrdenar (Ordem): '3' não é um dos valores aceitos (0 - Código, 1 - Nome)"), std::string::npos)
        << choice.err;
    Outcome unknown = vlum("dialog vLumORAcompHorasTrabUsuarioMensal -p pNada=1");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("pNada"), std::string::npos);
    Outcome date = vlum("dialog vLumORAcompHorasTrabUsuarioMensal -p pDataIni=31/02/2025");
    EXPECT_EQ(date.status, 1);
    EXPECT_NE(date.err.find("pDataIni (Competência inicial): '31/02/2025' não é uma data válida"), std::string::npos);
    Outcome trimmed = vlum("dialog vLumORAcompHorasTrabUsuarioMensal -p 'pTipo= 1 '");
    ASSERT_EQ(trimmed.status, 0) << trimmed.err;
    EXPECT_NE(trimmed.out.find("pTipo=1 required=sim"), std::string::npos) << trimmed.out;
}

TEST(HostParams, ShowsEveryParameterWithCaptionKindDefaultRequiredAndChoices) {
    Outcome shown = vlum("params vLumORAcompHorasTrabUsuarioMensal");
    ASSERT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(shown.out,
              "pDataIni: Competência inicial (data dd/mm/aaaa, obrigatório)\n"
              "pDataFim: Competência final (data dd/mm/aaaa, obrigatório)\n"
              "pTipo: Tipo (inteiro, obrigatório, padrão 2)\n"
              "  1 = Sintético\n"
              "  2 = Analítico\n"
              "  outros valores também são aceitos\n"
              "pQuebra: Quebra (inteiro, obrigatório, padrão 1)\n"
              "  1 = Empresa / Usuário\n"
              "  2 = Usuário / Empresa\n"
              "pCodigoEmpresa: Empresas (texto)\n"
              "pCodigoUsuario: Usuários (texto)\n"
              "pOrdenar: Ordem (inteiro, obrigatório, padrão 0)\n"
              "  0 = Código\n"
              "  1 = Nome\n"
              "pRateioHoras: Rateio das horas globais (inteiro, padrão 1)\n"
              "  1 = Proporcional às horas de cada empresa\n"
              "  2 = Todas as empresas\n"
              "  3 = Empresas com margem de lucro\n"
              "  outros valores também são aceitos\n");
}
