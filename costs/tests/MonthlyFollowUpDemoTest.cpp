// The monthly follow-ups on the demo database: the minutes of each company and the TOTAL line
// recomputed with SQL, and both plug-ins printed through vlum in both formats.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>

#include "host/PluginDirectory.h"
#include "host/ReportRun.h"
#include "tests/support/DemoDatabaseSuite.h"
#include "tests/support/ScratchPath.h"
#include "tests/support/TestDatabase.h"

namespace {

// Returns the value of the first pair with that name, or an empty string when there is none.
std::string parametro(const TkpxPairs& params, const std::string& nome) {
    for (const auto& [chave, valor] : params)
        if (chave == nome) return valor;
    return "";
}

// Whole minutes as "hh:mm", "00:00" for none.
std::string horas(double minutos) {
    // Minutes are truncated to whole minutes before splitting them into hours and minutes. For
    // example, 61.7 becomes 61, which prints "01:01", and 0.9 becomes 0, which falls to "00:00".
    // Hours above 99 print with more digits.
    const auto inteiros = static_cast<long>(std::trunc(minutos));
    char texto[32];
    std::snprintf(texto, sizeof texto, "%02ld:%02ld", inteiros / 60, inteiros % 60);
    return inteiros > 0 ? texto : "00:00";
}

}  // namespace

// DemoDatabaseSuite supplies the demo database and its path_, which the host run passes to vlum.
class MonthlyFollowUpDemo : public DemoDatabaseSuite {};

// The first quarter of 2025 in minutes: every company's months and the TOTAL line against the
// time recorded by users not ending in #Q.
TEST_F(MonthlyFollowUpDemo, MinutesOfEachCompanyAndTheTotalLine) {
    std::map<int, std::vector<double>> minutos;
    // The month number is cast from characters 6 and 7 of the ISO DATAUSO. The join on EMPRESA
    // keeps only time of existing companies.
    Nutildb::TnSQLDataSet tempo = Nutildb::ExecutarSQL(
        "select T.CODIGOEMPRESA, cast(substr(T.DATAUSO, 6, 2) as integer), sum(T.TEMPOUSO) / 60.0 from TEMPOUSO T "
        "join USUARIO U on U.CODIGOUSUARIO = T.CODIGOUSUARIO join EMPRESA E on E.CODIGOEMPRESA = T.CODIGOEMPRESA "
        "where T.DATAUSO between '2025-01-01' and '2025-03-31' and upper(U.NOMEUSUARIO) not like '%#Q' group by 1, 2");
    std::vector<double> totais(3, 0.0);
    for (tempo->First(); !tempo->Eof(); tempo->Next()) {
        auto& meses = minutos[tempo->Fields(0)->AsInteger()];
        // Resized when a company is first seen, so its months without rows stay at 0.
        meses.resize(3, 0.0);
        const int mes = tempo->Fields(1)->AsInteger() - 1;
        meses[static_cast<size_t>(mes)] = tempo->Fields(2)->AsFloat();
        totais[static_cast<size_t>(mes)] += tempo->Fields(2)->AsFloat();
    }
    // Guards that the demo database still holds enough companies with time for the check to mean
    // something.
    ASSERT_GE(minutos.size(), 15u);

    const std::string nome = "vLumORCustoAcompMensal";
    PluginLibrary plugin(PluginPath(DefaultPluginDirectory(), nome));
    const PrintedReport impresso = PrintReport(plugin, ReportDefinition::Load(DefinitionPath(nome)),
                                               {{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/03/2025"}});
    int empresas = 0;
    bool total = false;
    for (const TkpxEvent& evento : impresso.Report->Events()) {
        const auto* secao = std::get_if<TkpxSectionPrinted>(&evento);
        // Section 10 is the band printed once per company and once for TOTAL.
        if (!secao || secao->Section != 10) continue;
        if (parametro(secao->Params, "pEmpresaDescr") == "TOTAL") {
            for (size_t m = 0; m < 3; ++m)
                EXPECT_EQ(parametro(secao->Params, "R" + IntToStr(static_cast<int>(m) + 1)), horas(totais[m]));
            // R13 is the mean of the three month totals in minutes, truncated only when it is
            // formatted.
            EXPECT_EQ(parametro(secao->Params, "R13"), horas((totais[0] + totais[1] + totais[2]) / 3));
            total = true;
            continue;
        }
        const int codigo = StrToInt(parametro(secao->Params, "pEmpresaCodigo"));
        // A listed company without time rows must print zeros for every month.
        const std::vector<double> meses = minutos.count(codigo) ? minutos[codigo] : std::vector<double>(3, 0.0);
        for (size_t m = 0; m < 3; ++m)
            EXPECT_EQ(parametro(secao->Params, "R" + IntToStr(static_cast<int>(m) + 1)), horas(meses[m])) << codigo;
        // Erasing each listed company lets the check below prove that every company with time was
        // printed.
        minutos.erase(codigo);
        ++empresas;
    }
    EXPECT_TRUE(total);
    EXPECT_TRUE(minutos.empty()) << "companies with time not listed";
    EXPECT_GE(empresas, 15);
}

TEST_F(MonthlyFollowUpDemo, HostPrintsBothPluginsInBothFormats) {
    const std::string saida =
        ScratchPath("acomp-demo.out");
    for (const std::string plugin : {"vLumORCustoAcompMensal", "vLumORTabelaCustosAcompMensal"}) {
        for (const auto& [formato, esperado] : std::vector<std::pair<std::string, std::string>>{
                 {"text", "TOTAL"}, {"transcript", "\"pEmpresaDescr\":\"TOTAL\""}}) {
            // Runs the built vlum host as a separate process on the fourth quarter of 2025.
            // "Hon.12/2025" is then expected as the heading of the last month's fee.
            const std::string comando = ProgramDirectory() + "/vlum print " + plugin + " --db " + path_ +
                                        " -p pDataInicial=01/10/2025 -p pDataFinal=31/12/2025 -p pListar=1 --format " +
                                        formato + " --out " + saida;
            const int status = std::system(comando.c_str());
            // std::system returns a wait status, so the exit code is read with WIFEXITED and
            // WEXITSTATUS.
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << comando;
            const std::string impresso = ReadFile(saida);
            EXPECT_NE(impresso.find(esperado), std::string::npos) << plugin << " " << formato;
            EXPECT_NE(impresso.find("Hon.12/2025"), std::string::npos) << plugin << " " << formato;
            // Removed after each run so that the next format cannot pass on a stale output file.
            std::filesystem::remove(saida);
        }
    }
}
