// The monthly hours per company and user on the demo database: the apportionment loses no
// time, and the host prints the report in both formats.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <map>

#include "host/PluginDirectory.h"
#include "host/ReportRun.h"
#include "tests/support/DemoDatabaseSuite.h"
#include "tests/support/ScratchPath.h"
#include "tests/support/TestDatabase.h"

namespace {

const std::string kPlugin = "vLumORAcompHorasTrabUsuarioMensal";

// Reads an "H:MM:SS" cell: hours up to the first colon, the two minute digits after it, and
// seconds after the last colon. For example, "12:05:30" gives 12·3600 + 5·60 + 30 = 43 530.
double segundos(const std::string& horas) {
    const size_t minutos = horas.find(':');
    const size_t segundosPos = horas.rfind(':');
    return std::stod(horas.substr(0, minutos)) * 3600 + std::stod(horas.substr(minutos + 1, 2)) * 60 +
           std::stod(horas.substr(segundosPos + 1));
}

// Returns the value of the first pair with that key, or an empty text when no pair has it.
std::string parametro(const TkpxPairs& params, const std::string& nome) {
    for (const auto& [chave, valor] : params)
        if (chave == nome) return valor;
    return "";
}

}  // namespace

class MonthlyUserHoursDemo : public DemoDatabaseSuite {};

// The lines with seconds of both analytic layouts, summed per user, against the time each user
// recorded in 2025 on the office and on the companies of the register.
TEST_F(MonthlyUserHoursDemo, EveryUsersApportionedSecondsAddUpToTheUsersRecordedSeconds) {
    // Expected seconds per user for the year: office time (company 0) plus time on companies
    // present in EMPRESA.
    std::map<int, double> registrados;
    Nutildb::TnSQLDataSet tempo = Nutildb::ExecutarSQL(
        "select T.CODIGOUSUARIO, sum(T.TEMPOUSO) from TEMPOUSO T where T.DATAUSO between '2025-01-01' and "
        "'2025-12-31' and (T.CODIGOEMPRESA = 0 or T.CODIGOEMPRESA in (select CODIGOEMPRESA from EMPRESA)) group by 1");
    for (tempo->First(); !tempo->Eof(); tempo->Next()) registrados[tempo->Fields(0)->AsInteger()] = tempo->Fields(1)->AsFloat();
    // The demo data must hold exactly eight users with time in the year.
    ASSERT_EQ(registrados.size(), 8u);

    PluginLibrary plugin(PluginPath(DefaultPluginDirectory(), kPlugin));
    const ReportDefinition definicao = ReportDefinition::Load(DefinitionPath(kPlugin));
    // Covers every rule under both groupings, all analytic (pTipo 2), where each printed line
    // belongs to one user.
    for (const std::string regra : {"1", "2", "3"}) {
        for (const std::string quebra : {"1", "2"}) {
            SCOPED_TRACE("pRateioHoras " + regra + ", pQuebra " + quebra);
            PrintedReport impresso = PrintReport(plugin, definicao,
                                                 {{"pDataIni", "01/01/2025"}, {"pDataFim", "31/12/2025"},
                                                  {"pTipo", "2"}, {"pQuebra", quebra}, {"pRateioHoras", regra}});
            std::map<int, double> rateados;
            // The shares of office-only months (under "Horas Somente Globais") pass through no
            // carry: each cell may be half a second off.
            std::map<int, double> tolerancias;
            bool somenteGlobais = false;
            for (const TkpxEvent& evento : impresso.Report->Events()) {
                const auto* secao = std::get_if<TkpxSectionPrinted>(&evento);
                // A section-8 header decides whether the following lines belong to the office-only
                // block; any other group header ends that block.
                if (secao && secao->Section == 8) somenteGlobais = parametro(secao->Params, "R01") == "Horas Somente Globais";
                // Only lines with a code count; total lines print an empty R16 and are skipped.
                if (!secao || secao->Section != 9 || parametro(secao->Params, "R16").empty()) continue;
                // The user is the detail code R16 under company grouping and the group code R17
                // under user grouping.
                const int usuario = StrToInt(parametro(secao->Params, quebra == "1" ? "R16" : "R17"));
                // R03 to R14 hold the twelve month cells.
                for (int mes = 3; mes <= 14; ++mes) {
                    const double celula = segundos(parametro(secao->Params, "R" + FormatFloat("00", mes)));
                    rateados[usuario] += celula;
                    if (somenteGlobais && celula > 0) tolerancias[usuario] += 0.5;
                }
            }
            // Every user with recorded time must appear on some line.
            ASSERT_EQ(rateados.size(), registrados.size());
            for (const auto& [usuario, registrado] : registrados)
                EXPECT_NEAR(rateados[usuario], registrado, 1.0 + tolerancias[usuario]) << usuario;
        }
    }
}

// Runs the command-line host once per output format and checks the written file for a heading and
// a group total.
TEST_F(MonthlyUserHoursDemo, HostPrintsBothFormats) {
    const std::string saida =
        ScratchPath("horas-demo.out");
    for (const auto& [formato, esperado] : std::vector<std::pair<std::string, std::string>>{
             {"text", "     Empresa / Usuário"}, {"transcript", "\"R15\":\"Média\""}}) {
        const std::string comando = ProgramDirectory() + "/vlum print " + kPlugin + " --db " + path_ +
                                    " -p pDataIni=01/01/2025 -p pDataFim=31/12/2025 --format " + formato + " --out " +
                                    saida;
        // std::system returns a wait status here, so the exit code is read through WIFEXITED and
        // WEXITSTATUS.
        const int status = std::system(comando.c_str());
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << comando;
        const std::string impresso = ReadFile(saida);
        EXPECT_NE(impresso.find(esperado), std::string::npos) << formato;
        EXPECT_NE(impresso.find("***Total "), std::string::npos) << formato;
        // Removed so the next format cannot pass on the previous output.
        std::filesystem::remove(saida);
    }
}
