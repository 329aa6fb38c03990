// The classification title tree: which title lines (and blank sections) print before each
// task line, for a table of title rows and task classifications.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "db/DemoDatabase.h"
#include "platform/data/Nutildb.h"
#include "registers/shared/TitulosClassificacao.h"
#include "tests/support/ScratchPath.h"

namespace {

// A throw-away database holding only the given title rows, open while the object lives.
class BancoTitulos {
public:
    // Removing the file first keeps rows of an earlier run out of the query; each given
    // classification becomes a title row, with codes 1, 2 and so on in the order given.
    explicit BancoTitulos(const std::vector<std::string>& classificacoes) {
        path_ = ScratchPath("titulos.db");
        std::filesystem::remove(path_);
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
        // Closes the handle on every way out of the constructor.
        std::unique_ptr<sqlite3, int (*)(sqlite3*)> dono(db, sqlite3_close);
        // The file is scratch, so journaling and syncing would only slow the inserts.
        sqlite3_exec(db, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
        DemoDatabase::CriarEsquema(db);
        int codigo = 0;
        for (const std::string& classificacao : classificacoes) {
            // Classifications are pasted into the SQL text as they stand; the cases use only
            // digits and dots.
            const std::string sql = "INSERT INTO TAREFA (CODIGOTAREFA, CLASSIFTAREFA, DESCRTAREFA, TIPOTAREFA) VALUES (" +
                                    std::to_string(++codigo) + ", '" + classificacao + "', 'Título', 1)";
            EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        }
        // A task row is never a title.
        sqlite3_exec(db, "INSERT INTO TAREFA (CODIGOTAREFA, CLASSIFTAREFA, DESCRTAREFA, TIPOTAREFA) VALUES "
                         "(999, '1', 'Tarefa', 2)", nullptr, nullptr, nullptr);
        // The handle closes before the report's connection opens the same file.
        dono.reset();
        conexao_ = std::make_unique<Nutildb::TnConexao>(path_);
    }
    ~BancoTitulos() {
        // The connection closes before its file is removed.
        conexao_.reset();
        std::filesystem::remove(path_);
    }

private:
    std::string path_;
    std::unique_ptr<Nutildb::TnConexao> conexao_;
};

// Titles go to print parameters: "T" gets "S " + classification and "X" is emptied, section 8
// prints the title, 10 and 13 are the blank sections, and only user breaks rewind the walk.
const TnMembroTitulos kMembroTeste{"oArvore",
                                   "1",
                                   "pBranco",
                                   10,
                                   13,
                                   TnSaidaTitulo::ParametroImpressao,
                                   {{"T", TnValorTitulo::ClassificacaoComS}},
                                   {"X"},
                                   8,
                                   tqtUsuario};

// A task row, or a group break at which the member rewinds ("|").
constexpr const char* kQuebra = "|";

// Title rows need not be listed in order, because the query sorts them by classification.
struct Caso {
    const char* nome;
    std::vector<std::string> titulos;
    bool linhaEmBranco;
    std::vector<std::string> tarefas;
    // Per task row: what printed before it, titles as "S classification", blank sections as "[n]".
    std::vector<std::string> esperado;
};

// Builds a fresh database and report for each case, then returns, for each task row, the sections
// printed since the previous task row.
std::vector<std::string> Imprimir(const Caso& caso) {
    BancoTitulos banco(caso.titulos);
    TkpxReport relatorio;
    TkpxLayout& layout = relatorio.Layout();
    // Every section the member prints is in the layout, along with section 1, which is left out of
    // the lines.
    for (int secao : {1, 8, 10, 13}) layout.AddSection(secao, 1);
    // pBranco drives the member's blank-line option.
    relatorio.GetParams()->Add("pBranco", TkqdParamKind::String, caso.linhaEmBranco ? "1" : "0");
    TkpxBaseDll base(&relatorio);
    TnTitulosClassificacao titulos(base, kMembroTeste);

    std::vector<std::string> impresso;
    // vistos carries over from task to task, so a line holds only what its own task printed; a
    // break adds nothing, since Quebra prints nothing.
    size_t vistos = 0;
    for (const std::string& tarefa : caso.tarefas) {
        if (tarefa == kQuebra) {
            titulos.Quebra(tqtUsuario);
            continue;
        }
        titulos.InserirTitulosClassificacao(tarefa);
        std::string linha;
        const auto& eventos = relatorio.Events();
        for (; vistos < eventos.size(); ++vistos) {
            const auto* secao = std::get_if<TkpxSectionPrinted>(&eventos[vistos]);
            if (!secao || secao->Section == 1) continue;
            if (!linha.empty()) linha += " ";
            if (secao->Section != 8) {
                linha += "[" + std::to_string(secao->Section) + "]";
                continue;
            }
            // A title line shows its classification and has the member's other places emptied.
            EXPECT_EQ(secao->Params.size(), 1u);
            if (!secao->Params.empty()) linha += secao->Params[0].second;
        }
        impresso.push_back(linha);
    }
    return impresso;
}

}  // namespace

TEST(TitulosClassificacao, TitlesBeforeEachTask) {
    // In the rewind case, the search for the missing 1.02 runs past the last title row, so
    // 2.01.001 finds no title until the user break puts the walk back on the first row.
    const std::vector<Caso> casos = {
        {"a new top-level branch gets its whole chain", {"1", "1.01", "2", "2.01"}, false,
         {"1.01.001", "2.01.001"}, {"S 1 S 1.01", "S 2 S 2.01"}},
        {"a second task of one branch gets none", {"1", "1.01"}, false, {"1.01.001", "1.01.002"}, {"S 1 S 1.01", ""}},
        {"a sibling branch one level up", {"1", "1.01", "1.02"}, false, {"1.01.001", "1.02.001"},
         {"S 1 S 1.01", "S 1.02"}},
        {"a title equal to the task prints by looking ahead", {"1", "1.01", "1.01.001", "1.02"}, false,
         {"1.01.001"}, {"S 1 S 1.01 S 1.01.001"}},
        {"blank sections before found and looked-ahead titles", {"1", "1.01", "1.01.001"}, true, {"1.01.001"},
         {"[10] S 1 [10] S 1.01 [13] S 1.01.001"}},
        {"no blank sections with the option off", {"1", "1.01"}, false, {"1.01.001"}, {"S 1 S 1.01"}},
        {"looking ahead from the last title row prints nothing more", {"1", "1.01"}, false,
         {"1.01.001", "1.01.002", "1.02.001"}, {"S 1 S 1.01", "", ""}},
        {"a task equal to the last title row prints it once", {"1", "2"}, false, {"1", "2", "2"},
         {"S 1", "S 2", ""}},
        {"a missing title stops the titles until the walk is rewound", {"1", "1.01", "2"}, false,
         {"1.02.001", "2.01.001", kQuebra, "2.01.001"}, {"S 1", "", "S 2"}},
        {"a row above the deepest title takes only its own segments", {"1", "1.01", "1.01.01", "1.02"}, false,
         {"1.01.01.001", "1.02"}, {"S 1 S 1.01 S 1.01.01", "S 1.02"}},
        {"an empty classification is one empty segment", {"1", "1.01"}, false, {"1.01.001", "", "1.01.002"},
         {"S 1 S 1.01", "", ""}},
        {"an empty classification first prints nothing", {"", "1"}, false, {"", "1.01"}, {"", "S 1"}},
        {"no titles at all", {}, true, {"1.01.001", "2"}, {"", ""}},
    };
    // SCOPED_TRACE puts the case's name on any failure, and EXPECT_EQ lets the remaining cases
    // run.
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(Imprimir(caso), caso.esperado);
    }
}

TEST(TitulosClassificacao, RewindsOnlyAtTheMembersBreaks) {
    BancoTitulos banco({"1", "1.01"});
    TkpxReport relatorio;
    for (int secao : {1, 8}) relatorio.Layout().AddSection(secao, 1);
    TkpxBaseDll base(&relatorio);
    TnTitulosClassificacao titulos(base, kMembroTeste);
    // Counts the title sections among all events so far, so the checks below are running totals.
    auto titulosImpressos = [&] {
        int impressos = 0;
        for (const TkpxEvent& evento : relatorio.Events())
            if (const auto* secao = std::get_if<TkpxSectionPrinted>(&evento)) impressos += secao->Section == 8;
        return impressos;
    };
    titulos.InserirTitulosClassificacao("1.01.001");
    // This member does not rewind at company or establishment breaks, so the repeated task prints
    // no titles and the total stays at 2.
    titulos.Quebra(tqtEmpresaEstab);
    titulos.InserirTitulosClassificacao("1.01.001");
    EXPECT_EQ(titulosImpressos(), 2);
    // A user break empties the walk's state and rewinds it, so the same task prints titles 1 and
    // 1.01 again: 2 + 2 = 4.
    titulos.Quebra(tqtUsuario);
    titulos.InserirTitulosClassificacao("1.01.001");
    EXPECT_EQ(titulosImpressos(), 4);
}
