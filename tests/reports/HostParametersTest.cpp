// Parameter values a user gets wrong, refused by the host before anything runs; the choices
// and the parameter list a user can discover.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <tuple>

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

std::string repeated(const std::string& text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) result += text;
    return result;
}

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
    {"vLumORAcompHorasTrabUsuarioMensal", kHoras + " -p pNada=1", 2, "o relatório vLumORAcompHorasTrabUsuarioMensal não tem o parâmetro 'pNada'"},
    // Integers are 32-bit: one past either end is no integer.
    {"vLumORAcompHorasTrabUsuarioMensal", kHoras + " -p pTipo=2147483648", 1,
     "pTipo (Tipo): '2147483648' não é um valor inteiro válido"},
    {"vLumORAcompHorasTrabUsuarioMensal", kHoras + " -p pTipo=-2147483649", 1,
     "pTipo (Tipo): '-2147483649' não é um valor inteiro válido"},
    {"vLumOREstoqueMaximo", "-p pTipoEstoque=99999999999", 1,
     "pTipoEstoque (Materiais): '99999999999' não é um valor inteiro válido"},
    // Dates run from 01/01/1900 to 31/12/2099.
    {"vLumORCustoAcompMensal", "-p pDataInicial=01/01/0001 -p pDataFinal=31/12/2025", 1,
     "pDataInicial (Data inicial): '01/01/0001' está fora do intervalo de datas aceito (01/01/1900 a 31/12/2099)"},
    {"vLumORTabelaCustosAcompMensal", "-p pDataInicial=01/01/2025 -p pDataFinal=31/12/9999", 1,
     "pDataFinal (Data final): '31/12/9999' está fora do intervalo de datas aceito (01/01/1900 a 31/12/2099)"},
    {"vLumORResumHoraUsuarioDptoAtividade", "-p pDataIni=31/12/1899 -p pDataFim=31/03/2025", 1,
     "pDataIni (Data inicial): '31/12/1899' está fora do intervalo de datas aceito (01/01/1900 a 31/12/2099)"},
    {"vLumORResumHoraUsuarioDptoAtividade", "-p pDataIni=01/01/2025 -p pDataFim=1/1/2100", 1,
     "pDataFim (Data final): '01/01/2100' está fora do intervalo de datas aceito (01/01/1900 a 31/12/2099)"},
    // A quoted value shows its first 80 characters (not bytes) and "…".
    {"vLumORAcompHorasTrabUsuarioMensal", kHoras + " -p pTipo=" + std::string(100, '9'), 1,
     "pTipo (Tipo): '" + std::string(80, '9') + "…' não é um valor inteiro válido"},
    {"vLumORAcompHorasTrabUsuarioMensal", kHoras + " -p pCodigoEmpresa=1," + repeated("ç", 90), 1,
     "pCodigoEmpresa (Empresas): Inclusão inválida: '1," + repeated("ç", 78) + "…'"},
    // An inclusion text that is none names its parameter, as a date does.
    {"vLumORLancamentoPorUsuarioMensal", kHoras + " -p pCodigoEmpresa=abc", 1,
     "pCodigoEmpresa (Empresas): Inclusão inválida: 'abc'"},
    {"vLumORLancamentoPorUsuarioMensal", kHoras + " -p pCodigoEstab=abc", 1,
     "pCodigoEstab (Estabelecimentos): Inclusão inválida: 'abc'"},
    {"vLumORAtaSocio", "-p pDataInicial=01/01/2025 -p pDataFinal=31/12/2025 -p pCodigoEstab=9-5", 1,
     "pCodigoEstab (Estabelecimentos): Inclusão inválida: '9-5'"},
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

// A control character typed in a value is refused, naming what it was typed for and showing
// the character as "?": anywhere but a TAB at either end (a blank there), a CR or LF there (the
// line end of a script, no part of the value) and a TAB inside an inclusion text (a blank).
TEST_F(HostParameters, AControlCharacterInATypedValueIsRefused) {
    const std::string acomp = "print vLumORAcompHorasTrabUsuarioMensal --db " + database.Path() + " --out " + out + " ";
    const std::string control = " contém um caractere de controle\n";
    const struct {
        std::string arguments;  // after "vlum", as shell words
        std::string message;    // standard error
    } refused[] = {
        {acomp + "-p 'pDataIni=\x1B[2J' -p pDataFim=28/02/2025", "pDataIni (Competência inicial): '?[2J'" + control},
        {acomp + "-p 'pDataIni=\x01" "01/01/2025\x1B' -p pDataFim=28/02/2025",
         "pDataIni (Competência inicial): '?01/01/2025?'" + control},
        {acomp + kHoras + " -p 'pCodigoEmpresa=\x01\x1B'", "pCodigoEmpresa (Empresas): '?" "?'" + control},
        {acomp + kHoras + " -p 'pCodigoEmpresa=1\xC2\x9B" "2'", "pCodigoEmpresa (Empresas): '1?2'" + control},
        {acomp + kHoras + " -p 'pTipo=2\x7F'", "pTipo (Tipo): '2?'" + control},
        {acomp + "-p 'pDataIni=01/01\r\n/2025' -p pDataFim=28/02/2025",
         "pDataIni (Competência inicial): '01/01?" "?/2025'" + control},
        {acomp + kHoras + " -g 'gCodigoEmpresaAtiva=1\x1B'", "gCodigoEmpresaAtiva: '1?'" + control},
        {"dialog vLumORAcompHorasTrabUsuarioMensal -p 'pDataIni=\x1B[2J'", "pDataIni (Competência inicial): '?[2J'" + control},
        {"dialog vLumORAtaSocio --action actConfiguracao --conf '1/1=5,10,1\x1B'", "--conf: '1/1=5,10,1?'" + control},
        // A --conf text is checked before its numbers are read: a DEL or a C1 control at its end, or
        // a control inside a number, is the same refusal.
        {"dialog vLumORAtaSocio --action actConfiguracao --conf '1/1=5,10,1\x7F'", "--conf: '1/1=5,10,1?'" + control},
        {"dialog vLumORAtaSocio --action actConfiguracao --conf '1/1=5,10,1\xC2\x85'", "--conf: '1/1=5,10,1?'" + control},
        {"dialog vLumORAtaSocio --action actConfiguracao --conf '1/1=5,1\a0,1'", "--conf: '1/1=5,1?0,1'" + control},
    };
    for (const auto& c : refused) {
        const Outcome run = vlum(c.arguments);
        EXPECT_EQ(run.status, 1) << c.arguments;
        EXPECT_EQ(run.err, c.message) << c.arguments;
        EXPECT_EQ(run.out, "") << c.arguments;
        EXPECT_TRUE(std::filesystem::is_empty(directory.Path())) << c.arguments;
    }

    // Values of a script saved with CRLF line ends print as the values without them, and a TAB in
    // an inclusion text is a blank, as the space is.
    Outcome plain = print("vLumORAcompHorasTrabUsuarioMensal", kHoras + " -p 'pCodigoEmpresa=1;2'");
    ASSERT_EQ(plain.status, 0) << plain.err;
    const std::string expected = ReadFile(out);
    for (const std::string parameters :
         {std::string("-p 'pDataIni=01/01/2025\r' -p 'pDataFim=\t28/02/2025\r\n' -p 'pCodigoEmpresa=1;2\r\n' "
                      "-g 'gCodigoEmpresaAtiva=1\r\n'"),
          kHoras + " -p 'pCodigoEmpresa=1;\t2'", kHoras + " -p 'pCodigoEmpresa=\t1\t;\t2\t\r\n'"}) {
        Outcome typed = print("vLumORAcompHorasTrabUsuarioMensal", parameters);
        ASSERT_EQ(typed.status, 0) << parameters << ": " << typed.err;
        EXPECT_EQ(ReadFile(out), expected) << parameters;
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
        FillParameters(definition, *report, values);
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

// The last 32-bit integers and the first and last days of the dates accepted.
TEST_F(HostParameters, ValuesAtTheBoundsAreAccepted) {
    for (const std::string& parameters :
         {kHoras + " -p pTipo=2147483647", kHoras + " -p pTipo=-2147483648"}) {
        Outcome run = print("vLumORAcompHorasTrabUsuarioMensal", parameters);
        EXPECT_EQ(run.status, 0) << parameters << ": " << run.err;
    }
    Outcome run = print("vLumORResumHoraUsuarioDptoAtividade", "-p pDataIni=01/01/1900 -p pDataFim=31/12/2099");
    EXPECT_EQ(run.status, 0) << run.err;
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

// What a report receives: typed values without the blanks around them, a date as the date
// editor writes it, a closed choice as offered, and any other text exactly as typed.
TEST(ParameterCheck, WhatTheReportReceives) {
    const int year = YearOf(Date());
    const struct {
        TkqdParamKind kind;
        std::string typed, received;
    } typed[] = {
        {TkqdParamKind::Date, " 1/3/25 ", "01/03/2025"},
        {TkqdParamKind::Date, "31/3", "31/03/" + IntToStr(year)},
        {TkqdParamKind::Date, " 31/02/2025 ", "31/02/2025"},  // refused later, as typed
        {TkqdParamKind::Integer, " -7 ", "-7"},
        {TkqdParamKind::Float, " 1,5 ", "1,5"},
        {TkqdParamKind::String, " ;2", " ;2"},
        {TkqdParamKind::String, " 2 ", " 2 "},
        // The line end of a script is no part of a value; the blanks and TABs at a text's ends are.
        {TkqdParamKind::String, "\t Ata \t\r\n", "\t Ata \t"},
        {TkqdParamKind::String, "\r\n\tAta\r", "\tAta"},
        {TkqdParamKind::Integer, "\t7\r\n", "7"},
    };
    for (const auto& c : typed)
        EXPECT_EQ(TypedValue({"pValor", c.kind}, TkqdParamItem("pValor", c.kind, ""), c.typed), c.received)
            << "'" << c.typed << "'";

    const ParameterDefinition closed{"pOpcao", TkqdParamKind::String, "Opção", "", false, {{"1", "Um"}, {"2", "Dois"}}, false};
    const ParameterDefinition open{"pLivre", TkqdParamKind::String, "Livre", "", false, {{"1", "Um"}}, true};
    for (const auto& [parameter, entered, received] : std::vector<std::tuple<ParameterDefinition, std::string, std::string>>{
             {closed, " 2 ", "2"}, {closed, "  ", ""}, {open, " 2 ", " 2 "}, {open, " 1", " 1"}}) {
        TkqdParamItem item(parameter.Name, parameter.Kind, entered);
        CheckParameterValue(parameter, item);
        EXPECT_EQ(item.GetAsString(), received) << "'" << entered << "'";
    }
}

// A first item of one blank lists every document, requested or not: the nine of the fixture.
TEST(HostTextParameters, ReachTheReportAsTyped) {
    TestDatabase database("documentos.sql");
    const std::string parameters = " -p 'pEnviada= ;2' -p pDocto=1 --format transcript";
    for (const std::string command : {"print", "dialog"}) {
        Outcome run = vlum(command + " vLumORDoctoEstabSolicPendente --db " + database.Path() + parameters +
                           (command == "dialog" ? " --print --out -" : ""));
        ASSERT_EQ(run.status, 0) << run.err;
        size_t lines = 0;
        for (size_t at = 0; (at = run.out.find("\"section\":8", at)) != std::string::npos; ++at) ++lines;
        EXPECT_EQ(lines, 9u) << command;
    }
    Outcome dialog = vlum("dialog vLumORDoctoEstabSolicPendente -p 'pEnviada= ;2' -p 'pDocto= 1'");
    ASSERT_EQ(dialog.status, 0) << dialog.err;
    EXPECT_NE(dialog.out.find("pEnviada= ;2 obrigatório=não"), std::string::npos) << dialog.out;
    EXPECT_NE(dialog.out.find("pDocto= 1 obrigatório=não"), std::string::npos) << dialog.out;
}

// A text that prints into a memo keeping its line breaks takes LF and CR LF inside, each one break
// of the memo in both formats, in each definition of the minutes; a script's line end is no part
// of any value. A CR alone stays refused there, and every other text refuses a line break inside.
TEST(HostTextParameters, ALineBreakPrintsIntoAMemoThatKeepsIt) {
    TestDatabase database("atasocio.sql");
    const std::string ata = "print vLumORAtaSocio --db " + database.Path() + " -p pDataInicial=01/01/2025 -p pDataFinal=31/03/2025 ";
    for (const std::string definition : {"vLumORAtaSocio", "vLumORAtaSocioExtrato"})
        for (const std::string lineBreak : {"\n", "\r\n"}) {
            SCOPED_TRACE(definition + (lineBreak == "\n" ? " LF" : " CR LF"));
            const std::string print = ata + "--definition " + definition + " -p 'pImpReconhecimento=linha um" +
                                      lineBreak + "linha dois\r\n' -p 'pTituloRel=Ata\r'";
            const Outcome text = vlum(print);
            ASSERT_EQ(text.status, 0) << text.err;
            EXPECT_NE(text.out.find("\nlinha um\nlinha dois\n"), std::string::npos) << text.out;
            EXPECT_NE(text.out.find("\nATA\n"), std::string::npos) << text.out;
            const Outcome transcript = vlum(print + " --format transcript");
            ASSERT_EQ(transcript.status, 0) << transcript.err;
            EXPECT_NE(transcript.out.find(R"("MemoRec":"linha um\nlinha dois")"), std::string::npos) << transcript.out;
            EXPECT_NE(transcript.out.find(R"("TituloRel":"ATA")"), std::string::npos) << transcript.out;
        }
    const std::string control = "' contém um caractere de controle\n";
    const struct {
        std::string parameter, message;
    } refused[] = {
        {"pImpReconhecimento=linha um\rlinha dois", "pImpReconhecimento (Texto do reconhecimento): 'linha um?linha dois"},
        {"pTituloRel=Ata\nde sócios", "pTituloRel (Título): 'Ata?de sócios"},
        {"pTituloRel=Ata\r\nde sócios", "pTituloRel (Título): 'Ata??de sócios"},
        {"pTituloRel=Ata\tde sócios", "pTituloRel (Título): 'Ata?de sócios"},
    };
    for (const auto& c : refused) {
        const Outcome run = vlum(ata + "-p '" + c.parameter + "'");
        EXPECT_EQ(run.status, 1) << c.parameter;
        EXPECT_EQ(run.err, c.message + control);
        EXPECT_EQ(run.out, "");
    }
}

// The dialog lists each value as the pages show it: composed, and each character hidden from a
// reader as "?", a line break of a memo's text too, so that each parameter keeps its one line.
TEST(HostDialog, ListsEachValueAsThePagesShowIt) {
    const Outcome dialog = vlum("dialog vLumORAtaSocio -p 'pTituloRel=a\u202Eb\u2028c\uFDD0Jose\u0301' "
                                "-p 'pImpReconhecimento=linha um\nlinha dois'");
    ASSERT_EQ(dialog.status, 0) << dialog.err;
    EXPECT_NE(dialog.out.find("\npTituloRel=a?b?c?José obrigatório=não"), std::string::npos) << dialog.out;
    EXPECT_NE(dialog.out.find("\npImpReconhecimento=linha um?linha dois obrigatório=não"), std::string::npos)
        << dialog.out;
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
    Outcome inclusion = vlum("dialog vLumORAcompHorasTrabUsuarioMensal -p pCodigoUsuario=1-");
    EXPECT_EQ(inclusion.status, 1);
    EXPECT_EQ(inclusion.err, "pCodigoUsuario (Usuários): Inclusão inválida: '1-'\n");
    Outcome trimmed = vlum("dialog vLumORAcompHorasTrabUsuarioMensal -p 'pTipo= 1 ' -p 'pDataIni= 1/3/25'");
    ASSERT_EQ(trimmed.status, 0) << trimmed.err;
    EXPECT_NE(trimmed.out.find("pTipo=1 obrigatório=sim"), std::string::npos) << trimmed.out;
    EXPECT_NE(trimmed.out.find("pDataIni=01/03/2025 obrigatório=sim"), std::string::npos) << trimmed.out;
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
