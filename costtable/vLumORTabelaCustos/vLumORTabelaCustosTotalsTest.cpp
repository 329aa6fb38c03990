// The office cost table on the demo database: it prints for every listing and demonstrative
// mode, and every total it prints equals the sum of the lines above it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "db/DemoDatabase.h"
#include "host/PluginDirectory.h"
#include "host/ReportRun.h"
#include "host/TranscriptRenderer.h"
#include "tests/support/TotalsChecker.h"

namespace {

// Reads what one run printed and checks each total against the lines it closes.
class ConferenciaTotais : public TotalsChecker {
protected:
    void Section(int secao, const Captions& legendas) override {
        auto texto = [&](const char* nome) { return Caption(legendas, nome); };
        switch (secao) {
            case 8:
                if (texto("fixovariavel") == "Total") EXPECT_EQ(Cents(texto("custosintetico")), sinteticos_);
                else if (Cents(texto("custosintetico")) >= 0) sinteticos_ += Cents(texto("custosintetico"));
                linhas_.Reset();
                break;
            case 10:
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
                demonstrativos_ += custoDepartamentos_.Value();
                custoDepartamentos_.Close(Cents(texto("somaDpto")), texto("D121"));
                break;
            case 21: EXPECT_EQ(Cents(texto("D131")), demonstrativos_); break;
            case 17: HorasFolhas(texto("D91"), texto("D92")); break;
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
        if (rotulo == "Departamento Escritório") {
            minutos_ = paginas_ = linhasHoras_ = 0;
        } else if (rotulo == "Total Horas: ") {
            // Each line shows its seconds cut to whole minutes, so the lines may fall short of
            // the total by less than a minute each.
            EXPECT_GE(Minutes(valor), minutos_);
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

    int64_t sinteticos_ = 0, linhasGeral_ = 0, subtotais_ = 0, gerais_ = 0;
    LineSum linhas_, custoDepartamentos_;
    bool temSubtotal_ = false;
    int64_t demonstrativos_ = 0;
    Soma parte_, empresa_;
    int64_t minutos_ = 0, paginas_ = 0, linhasHoras_ = 0;
};

class CostTableDemo : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        path_ = (std::filesystem::temp_directory_path() / ("vlum-tabelacustos-" + std::to_string(getpid()) + ".db")).string();
        std::filesystem::remove(path_);
        DemoDatabase::Criar(path_, 1);
    }
    static void TearDownTestSuite() { std::filesystem::remove(path_); }

    static inline std::string path_;
    Nutildb::TnConexao conexao_{path_};
};

}  // namespace

TEST_F(CostTableDemo, EveryTotalIsTheSumOfItsLines) {
    const PluginLibrary plugin(PluginPath(DefaultPluginDirectory(), "vLumORTabelaCustos"));
    const ReportDefinition definicao = ReportDefinition::Load(DefinitionPath("vLumORTabelaCustos"));
    for (const char* porConta : {"1", "2"})
        for (const char* tipo : {"1", "2"})
            for (const char* ordem : {"1", "2", "3"})
                for (const char* quebra : {"0", "1", "2"}) {
                    const char* complexidade = std::string(ordem) == "1" ? "1" : ordem;
                    const ParameterValues parametros = {{"pCompet", "10/03/2025"}, {"pQuebraTotDpto", porConta},
                                                        {"pTipo", tipo},           {"pOrdenar", ordem},
                                                        {"pQuebra", quebra},       {"pDemonstrar", "1"},
                                                        {"pComplexidade", complexidade}};
                    SCOPED_TRACE(std::string("pQuebraTotDpto ") + porConta + ", pTipo " + tipo + ", pOrdenar " + ordem +
                                 ", pQuebra " + quebra);
                    PrintedReport impresso;
                    ASSERT_NO_THROW(impresso = PrintReport(plugin, definicao, parametros));
                    EXPECT_GT(ConferenciaTotais().Check(RenderTranscript(*impresso.Report)), 5);
                }
}
