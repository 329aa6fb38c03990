// The document listings through the host program: the dialog of the listings of documents due,
// a malformed date, and the demo database.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>

#include "host/PluginDirectory.h"
#include "platform/util/Wvbfuncoes_u.h"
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

namespace {

// The registration of every establishment of the demo database that has documents, read with
// SQL and formatted for its kind: the forms it may show. A number of a kind not known shows in
// the kind of the row before it, so each of its forms is whole.
std::vector<std::set<std::string>> RegistrosDemo() {
    using Wvbfuncoes_u::TnTipoInscrFederal;
    std::vector<std::set<std::string>> registros;
    Nutildb::TnSQLDataSet estabs = Nutildb::ExecutarSQL(
        "select TIPOINSCR, INSCRFEDERAL from ESTAB E where exists (select 1 from DOCTOESTAB D"
        " where D.CODIGOEMPRESA = E.CODIGOEMPRESA and D.CODIGOESTAB = E.CODIGOESTAB)");
    for (; !estabs->Eof(); estabs->Next()) {
        const int tipo = estabs->Fields(0)->AsInteger();
        const std::string numero = estabs->Fields(1)->AsString();
        std::set<std::string>& formas = registros.emplace_back();
        for (TnTipoInscrFederal forma : {TnTipoInscrFederal::tifCNPJ, TnTipoInscrFederal::tifCPF,
                                         TnTipoInscrFederal::tifCEI, TnTipoInscrFederal::tifDesconhecido})
            if (tipo < 1 || tipo > 3 || forma == static_cast<TnTipoInscrFederal>(tipo - 1))
                formas.insert(Wvbfuncoes_u::FormatarInscrFederal(forma, numero, 0, false));
    }
    return registros;
}

}  // namespace

// No registration is cut in the six listings of every document of the demo database: in each
// line, every run of digits, ".", "/" and "-" holding 11 digits or more (a registration, whole
// or cut; a date holds 8) is a registration of the database, and so is the text after every
// "CNPJ: ", "CPF: " and "CEI: " up to the next blank. The listings of documents due and of
// requests list every document, so every establishment's registration shows in them.
TEST_F(DocumentListingsDemo, NoRegistrationIsCut) {
    const std::vector<std::set<std::string>> registros = RegistrosDemo();
    std::set<std::string> todos;
    for (const std::set<std::string>& formas : registros) todos.insert(formas.begin(), formas.end());
    ASSERT_EQ(todos.count("32.839.455/0003-38"), 1u);  // of the longest label, "Centro de Distribuição"
    const std::vector<std::pair<std::string, std::string>> listagens = {
        {"vLumOREstabDoctoVenc", "-p pDiaEmissao=1"},
        {"vLumORDoctoEstabVenc", "-p pDiaEmissao=1"},
        {"vLumOREstabDoctoSolicPendente", "-p pDocto=1 -p 'pEnviada=1;2'"},
        {"vLumORDoctoEstabSolicPendente", "-p pDocto=1 -p 'pEnviada=1;2'"},
        {"vLumOREstabDoctoEmit", ""},
        {"vLumORDoctoEstabEmit", ""}};
    for (const auto& [plugin, parametros] : listagens) {
        SCOPED_TRACE(plugin);
        const Saida saida = Vlum("print " + plugin + " --db " + path_ + " " + parametros);
        ASSERT_EQ(saida.status, 0) << saida.err;
        std::set<std::string> vistos;
        std::istringstream linhas(saida.out);
        for (std::string linha; std::getline(linhas, linha);) {
            for (size_t inicio = 0; (inicio = linha.find_first_of("0123456789", inicio)) != std::string::npos;) {
                const size_t fim = std::min(linha.find_first_not_of("0123456789./-", inicio), linha.size());
                const std::string trecho = linha.substr(inicio, fim - inicio);
                if (std::count_if(trecho.begin(), trecho.end(), ::isdigit) >= 11) {
                    EXPECT_EQ(todos.count(trecho), 1u) << trecho << " em: " << linha;
                    vistos.insert(trecho);
                }
                inicio = fim;
            }
            for (const std::string tipo : {"CNPJ: ", "CPF: ", "CEI: "}) {
                for (size_t at = linha.find(tipo); at != std::string::npos; at = linha.find(tipo, at + 1)) {
                    const size_t inicio = at + tipo.size();
                    const std::string trecho = linha.substr(inicio, linha.find(' ', inicio) - inicio);
                    EXPECT_EQ(todos.count(trecho), 1u) << trecho << " em: " << linha;
                }
            }
        }
        EXPECT_FALSE(vistos.empty());
        if (plugin.find("Emit") != std::string::npos) continue;
        for (const std::set<std::string>& formas : registros)
            EXPECT_TRUE(std::any_of(formas.begin(), formas.end(), [&](const std::string& f) { return vistos.count(f) > 0; }))
                << *formas.begin();
    }
}
