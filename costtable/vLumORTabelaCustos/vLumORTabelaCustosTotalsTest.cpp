// The office cost table on the demo database: it prints for every listing and demonstrative
// mode, and every total it prints equals the sum of the lines above it, also when the fixed
// costs have no office department.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/DemoDatabaseFile.h"
#include "host/PluginDirectory.h"
#include "host/ReportRun.h"
#include "host/TranscriptRenderer.h"
#include "tests/support/TotalsChecker.h"
#include "tests/support/ScratchPath.h"

namespace {

// Reads what one run printed and checks each total against the lines it closes.
class ConferenciaTotais : public TotalsChecker {
protected:
    // Dispatches each printed section by its number, adding line values in cents and checking each
    // total when its section arrives. The resets assume the report prints its blocks in this
    // section order.
    void Section(int secao, const Captions& legendas) override {
        auto texto = [&](const char* nome) { return Caption(legendas, nome); };
        switch (secao) {
            case 8:
                // A "Total" line must equal the synthetic lines summed before it. Captions whose
                // Cents value is negative, as with column titles, are not added.
                if (texto("fixovariavel") == "Total") EXPECT_EQ(Cents(texto("custosintetico")), sinteticos_);
                else if (Cents(texto("custosintetico")) >= 0) sinteticos_ += Cents(texto("custosintetico"));
                linhas_.Reset();
                break;
            case 10:
                // Only leaf rows count toward the subtotals and the general total.
                if (texto("detalhe22").rfind("S ", 0) != 0) {  // group rows of the tree
                    linhas_.Add(Cents(texto("detalhe23")));
                    linhasGeral_ += Cents(texto("detalhe23"));
                }
                break;
            case 12:
                linhas_.Close(Cents(texto("total")), texto("dptoTotal"));
                subtotais_ += Cents(texto("total"));
                temSubtotal_ = true;
                break;
            case 14: {
                const int64_t total = Cents(texto("TotalGeral"));
                // A general total must equal the department subtotals if any were printed,
                // otherwise its own lines. When there are neither, as on the overall total, it
                // must equal the earlier general totals summed.
                const int64_t esperado = temSubtotal_ ? subtotais_ : linhasGeral_ != 0 ? linhasGeral_ : gerais_;
                EXPECT_EQ(total, esperado) << texto("DescrTotalGeral");
                gerais_ += total;
                subtotais_ = linhasGeral_ = 0;
                linhas_.Reset();
                temSubtotal_ = false;
                break;
            }
            case 15: custoDepartamentos_.Reset(); break;
            case 16: custoDepartamentos_.Add(Cents(texto("D82"))); break;
            case 20:
                // The department sum is read before Close so that it also counts toward the final
                // total of the demonstratives.
                demonstrativos_ += custoDepartamentos_.Value();
                custoDepartamentos_.Close(Cents(texto("somaDpto")), texto("D121"));
                break;
            case 21: EXPECT_EQ(Cents(texto("D131")), demonstrativos_); break;
            case 17: HorasFolhas(texto("D91"), texto("D92")); break;
            // Sections 22 and 23 show the same four columns under different object names.
            case 22: LinhaEmpresa(texto("Departamento"), texto("CustoDpto"), texto("Lucro"), texto("VlrCobrar")); break;
            case 23: LinhaEmpresa(texto("D15-1"), texto("D15-3"), texto("D15-5"), texto("D15-6")); break;
            default: break;
        }
    }

private:
    struct Soma {
        int64_t custo = 0, lucro = 0, cobrar = 0;
        bool linhas = false;
        void Adicionar(const Soma& outra) {
            custo += outra.custo;
            lucro += outra.lucro;
            cobrar += outra.cobrar;
        }
    };

    // Checks three levels. Detail lines add to parte_. A "Total Custos" line checks parte_ and
    // adds itself to empresa_. A "Total Custos Fixos/Variáveis" line checks empresa_ and clears
    // it. The combined prefix must be tested first, because it also starts with "Total Custos".
    void LinhaEmpresa(const std::string& rotulo, const std::string& custo, const std::string& lucro,
                      const std::string& cobrar) {
        const Soma linha{Cents(custo), Cents(lucro), Cents(cobrar), true};
        if (linha.custo < 0) return;  // column titles
        if (rotulo.rfind("Total Custos Fixos/Variáveis", 0) == 0) {
            EXPECT_EQ(linha.custo, empresa_.custo);
            EXPECT_EQ(linha.lucro, empresa_.lucro);
            EXPECT_EQ(linha.cobrar, empresa_.cobrar);
            empresa_ = {};
        } else if (rotulo.rfind("Total Custos", 0) == 0) {
            // A total with no detail lines above it is not checked, but it still counts toward the
            // company.
            if (parte_.linhas) {
                EXPECT_EQ(linha.custo, parte_.custo) << rotulo;
                EXPECT_EQ(linha.lucro, parte_.lucro) << rotulo;
                EXPECT_EQ(linha.cobrar, parte_.cobrar) << rotulo;
            }
            empresa_.Adicionar(linha);
            parte_ = {};
        } else {
            parte_.Adicionar(linha);
            parte_.linhas = true;
        }
    }

    void HorasFolhas(const std::string& rotulo, const std::string& valor) {
        // "Departamento Escritório" is the heading caption of the hours and pages blocks, so each
        // block starts from zero.
        if (rotulo == "Departamento Escritório") {
            minutos_ = paginas_ = linhasHoras_ = 0;
        } else if (rotulo == "Total Horas: ") {
            // Each line shows its seconds cut to whole minutes, so the lines may fall short of
            // the total by less than a minute each.
            EXPECT_GE(Minutes(valor), minutos_);
            // Each line loses less than one minute, so the allowance is one minute per line. For
            // example, three lines of 59 seconds each show 00000:00, while their 177-second total
            // shows 00000:02, which lies within 0 to 0 + 3.
            EXPECT_LE(Minutes(valor), minutos_ + linhasHoras_);
        } else if (rotulo == "Total Folhas: ") {
            EXPECT_EQ(std::stoll(valor), paginas_);
        } else if (!valor.empty() && rotulo.size() > 4 && std::isdigit(static_cast<unsigned char>(rotulo[0]))) {
            if (valor.find(':') != std::string::npos) {
                minutos_ += Minutes(valor);
                ++linhasHoras_;
            } else {
                paginas_ += std::stoll(valor);
            }
        }
    }

    // The cent sums for the listing's synthetic lines, tree lines, subtotals and general totals.
    int64_t sinteticos_ = 0, linhasGeral_ = 0, subtotais_ = 0, gerais_ = 0;
    LineSum linhas_, custoDepartamentos_;
    bool temSubtotal_ = false;
    int64_t demonstrativos_ = 0;
    Soma parte_, empresa_;
    int64_t minutos_ = 0, paginas_ = 0, linhasHoras_ = 0;
};

// A demo database written once for a test suite, with an optional change made to it.
std::string CriarDemo(const std::string& nome, const char* alteracao = nullptr) {
    // A file left over from an earlier run is removed before the database is written again.
    const std::string caminho =
        ScratchPath(nome + ".db");
    std::filesystem::remove(caminho);
    WriteDemoDatabase(caminho, 1);
    if (alteracao) {
        sqlite3* db = nullptr;
        sqlite3_open(caminho.c_str(), &db);
        // The connection is closed on every exit, including the throw when the change fails, which
        // carries SQLite's message.
        const std::unique_ptr<sqlite3, int (*)(sqlite3*)> dono(db, sqlite3_close);
        if (sqlite3_exec(db, alteracao, nullptr, nullptr, nullptr) != SQLITE_OK) throw Exception(sqlite3_errmsg(db));
    }
    return caminho;
}

// Prints the cost table, checks every total against its lines and gives back what was printed.
std::vector<TkpxSectionPrinted> ImprimirConferindo(const ParameterValues& parametros) {
    // The plugin and its definition are loaded once and shared by every call.
    static const PluginLibrary plugin(PluginPath(DefaultPluginDirectory(), "vLumORTabelaCustos"));
    static const ReportDefinition definicao = ReportDefinition::Load(DefinitionPath("vLumORTabelaCustos"));
    PrintedReport impresso;
    // A failing run is recorded and gives an empty list instead of stopping the loops that call
    // this.
    EXPECT_NO_THROW(impresso = PrintReport(plugin, definicao, parametros));
    if (!impresso.Report) return {};
    ConferenciaTotais().Check(RenderTranscript(*impresso.Report));
    std::vector<TkpxSectionPrinted> secoes;
    for (const TkpxEvent& evento : impresso.Report->Events())
        if (const auto* secao = std::get_if<TkpxSectionPrinted>(&evento)) secoes.push_back(*secao);
    return secoes;
}

// Gives an empty text when the section has no such object.
std::string Legenda(const TkpxSectionPrinted& secao, const std::string& objeto) {
    for (const auto& [nome, texto] : secao.Captions)
        if (nome == objeto) return texto;
    return "";
}

class CostTableDemo : public ::testing::Test {
protected:
    // The database is written once per suite and removed when the suite ends; each test opens its
    // own connection to it.
    static void SetUpTestSuite() { path_ = CriarDemo("tabelacustos"); }
    static void TearDownTestSuite() { std::filesystem::remove(path_); }

    static inline std::string path_;
    Nutildb::TnConexao conexao_{path_};
};

// Every fixed cost of the demo database without an office department: the cost module leaves
// them all on department 0, "Sem Departamento".
class CostTableDemoWithoutDepartments : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Every fixed cost loses its office department, which sends them all to department 0.
        path_ = CriarDemo("tabelacustos-sem-dpto", "update CUSTOESCRITFIXO set CODIGODPTOESCRIT = null");
    }
    static void TearDownTestSuite() { std::filesystem::remove(path_); }

    static inline std::string path_;
    Nutildb::TnConexao conexao_{path_};
};

}  // namespace

TEST_F(CostTableDemo, EveryTotalIsTheSumOfItsLines) {
    for (const char* porConta : {"1", "2"})
        for (const char* tipo : {"1", "2"})
            for (const char* ordem : {"1", "2", "3"})
                for (const char* quebra : {"0", "1", "2"}) {
                    const char* complexidade = std::string(ordem) == "1" ? "1" : ordem;
                    SCOPED_TRACE(std::string("pQuebraTotDpto ") + porConta + ", pTipo " + tipo + ", pOrdenar " + ordem +
                                 ", pQuebra " + quebra);
                    const std::vector<TkpxSectionPrinted> secoes =
                        ImprimirConferindo({{"pCompet", "10/03/2025"}, {"pQuebraTotDpto", porConta},
                                            {"pTipo", tipo},           {"pOrdenar", ordem},
                                            {"pQuebra", quebra},       {"pDemonstrar", "1"},
                                            {"pComplexidade", complexidade}});
                    EXPECT_GT(secoes.size(), 5u);
                }
}

TEST_F(CostTableDemoWithoutDepartments, DepartmentZeroIsTotalledLikeAnyOther) {
    const Nutildb::TnSQLDataSet soma =
        Nutildb::ExecutarSQL("select sum(VALORCUSTO) as TOTAL from CUSTOESCRITFIXO where DATACUSTO = '2025-03-01'");
    // Formatted like the report's own money columns, so the captions can be compared as text.
    const std::string totalFixo = FormatFloat("#,###,##0.00", soma->FieldByName("TOTAL")->AsFloat());
    for (const char* ordem : {"1", "2"})
        for (const char* quebra : {"0", "1", "2"}) {
            SCOPED_TRACE(std::string("pOrdenar ") + ordem + ", pQuebra " + quebra);
            const std::vector<TkpxSectionPrinted> secoes = ImprimirConferindo(
                {{"pCompet", "01/03/2025"}, {"pQuebraTotDpto", "2"}, {"pTipo", "1"}, {"pOrdenar", ordem},
                 {"pQuebra", quebra},       {"pDemonstrar", "1"},    {"pComplexidade", "3"}});
            // The fixed block of the listing, then the fixed module-control demonstrative.
            enum { Fixos, Variaveis, ControleFixo, Fim } parte = Fixos;
            std::vector<std::string> cabecalhos, totaisDepartamento, totaisGerais, controleModulo;
            double percentuais = 0;
            for (const TkpxSectionPrinted& secao : secoes) {
                // The part only moves forward: to Variaveis at the variable heading, to
                // ControleFixo at the fixed demonstrative heading and to Fim at section 20. Only
                // rows of the fixed listing and section-16 rows of the fixed demonstrative are
                // collected.
                if (secao.Section == 8 && Legenda(secao, "fixovariavel") == "Custos Variáveis") parte = Variaveis;
                if (secao.Section == 9 && Legenda(secao, "quebra") == "Demonstrativo dos Custos Fixos") parte = ControleFixo;
                else if (secao.Section == 20) parte = Fim;
                if (parte == Fixos) {
                    if (secao.Section == 9) cabecalhos.push_back(Legenda(secao, "quebra"));
                    if (secao.Section == 10) percentuais += StrToFloat(Legenda(secao, "percentual"));
                    if (secao.Section == 12) totaisDepartamento.push_back(Legenda(secao, "total"));
                    if (secao.Section == 14) totaisGerais.push_back(Legenda(secao, "TotalGeral"));
                } else if (parte == ControleFixo && secao.Section == 16) {
                    controleModulo.push_back(Legenda(secao, "D81") + " " + Legenda(secao, "D82"));
                }
            }
            EXPECT_EQ(cabecalhos, std::vector<std::string>{"Departamento Escritório: 0000 - Sem Departamento"});
            // The percentages of the single department's lines must add up to 100 within rounding.
            EXPECT_NEAR(percentuais, 100, 0.1);
            EXPECT_EQ(totaisDepartamento, std::vector<std::string>{totalFixo});
            EXPECT_EQ(totaisGerais, std::vector<std::string>{totalFixo});
            EXPECT_EQ(controleModulo, std::vector<std::string>{"0000 Sem Departamento " + totalFixo});
        }
}
