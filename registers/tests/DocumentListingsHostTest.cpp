// The document listings through the host program: the dialog of the listings of documents due,
// a malformed date, and the demo database.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "host/PluginDirectory.h"
#include "tests/support/DemoDatabaseSuite.h"
#include "tests/support/ScratchPath.h"
#include "tests/support/TestDatabase.h"

namespace {

const std::vector<std::string> kListagens = {"vLumOREstabDoctoVenc",          "vLumORDoctoEstabVenc",
                                             "vLumOREstabDoctoSolicPendente", "vLumORDoctoEstabSolicPendente",
                                             "vLumORDoctoEstabEmit",          "vLumOREstabDoctoEmit"};

std::string Temporario(const std::string& nome) {
    return ScratchPath("doctos-" + nome);
}

struct Saida {
    int status;
    std::string out;
    std::string err;
};

Saida Vlum(const std::string& argumentos) {
    const std::string out = Temporario("out"), err = Temporario("err");
    const int status = std::system((ProgramDirectory() + "/vlum " + argumentos + " >" + out + " 2>" + err).c_str());
    Saida saida{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err)};
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return saida;
}

}  // namespace

TEST(DocumentListingsHost, DialogRequiresThePeriodExactlyWhileTheEditorShowsNao) {
    for (const std::string plugin : {"vLumOREstabDoctoVenc", "vLumORDoctoEstabVenc"}) {
        SCOPED_TRACE(plugin);
        Saida nao = Vlum("dialog " + plugin + " -p pDiaEmissao=0");
        ASSERT_EQ(nao.status, 0) << nao.err;
        EXPECT_NE(nao.out.find("pDataIni= obrigatório=sim"), std::string::npos) << nao.out;
        EXPECT_NE(nao.out.find("pDataFim= obrigatório=sim"), std::string::npos) << nao.out;
        Saida sim = Vlum("dialog " + plugin + " -p pDiaEmissao=0 -p pDiaEmissao=1");
        ASSERT_EQ(sim.status, 0) << sim.err;
        EXPECT_NE(sim.out.find("pDataIni= obrigatório=não"), std::string::npos) << sim.out;
        EXPECT_NE(sim.out.find("pDataFim= obrigatório=não"), std::string::npos) << sim.out;
    }
}

TEST(DocumentListingsHost, MalformedDateInThePeriodModeFailsAndLeavesNoFile) {
    TestDatabase database("documentos.sql");
    const std::string arquivo = Temporario("relatorio.txt");
    for (const std::string plugin : {"vLumOREstabDoctoVenc", "vLumORDoctoEstabVenc"}) {
        Saida saida = Vlum("print " + plugin + " --db " + database.Path() +
                           " -p pDiaEmissao=0 -p pDataIni=32/03/2025 -p pDataFim=31/03/2025 --out " + arquivo);
        EXPECT_EQ(saida.status, 1) << plugin;
        EXPECT_NE(saida.err.find("'32/03/2025' não é uma data válida"), std::string::npos) << saida.err;
        EXPECT_FALSE(std::filesystem::exists(arquivo)) << plugin;
    }
}

class DocumentListingsDemo : public DemoDatabaseSuite {};

// Each listed document prints one "Documento: " line in the text of the listing by establishment.
TEST_F(DocumentListingsDemo, DueLinesOfThePeriodMatchTheDocumentsDueInIt) {
    for (const auto& [inicio, fim, iniIso, fimIso] : std::vector<std::tuple<std::string, std::string, std::string, std::string>>{
             {"01/03/2025", "31/03/2025", "2025-03-01", "2025-03-31"}, {"01/01/2025", "30/06/2025", "2025-01-01", "2025-06-30"}}) {
        Saida saida = Vlum("print vLumOREstabDoctoVenc --db " + path_ + " -p pDiaEmissao=0 -p pDataIni=" + inicio +
                           " -p pDataFim=" + fim);
        ASSERT_EQ(saida.status, 0) << saida.err;
        size_t linhas = 0;
        for (size_t at = 0; (at = saida.out.find("Documento: ", at)) != std::string::npos; ++at) ++linhas;

        Nutildb::TnConexao conexao(path_);
        Nutildb::TnSQLDataSet contagem = Nutildb::ExecutarSQL(
            "select count(*) from DOCTOESTAB where DATAVCTODOCTO between :pIni and :pFim", {Variant(iniIso), Variant(fimIso)});
        EXPECT_GT(linhas, 0u);
        EXPECT_EQ(linhas, static_cast<size_t>(contagem->Fields(0)->AsInteger())) << inicio << " " << fim;
    }
}

TEST_F(DocumentListingsDemo, AllSixPrintInBothFormats) {
    for (const std::string& plugin : kListagens) {
        for (const std::string formato : {"text", "transcript"}) {
            Saida saida = Vlum("print " + plugin + " --db " + path_ + " --format " + formato);
            EXPECT_EQ(saida.status, 0) << plugin << " " << formato << ": " << saida.err;
            EXPECT_NE(saida.out.find(formato == "text" ? "Documento" : "\"section\":8"), std::string::npos) << plugin;
        }
    }
}
