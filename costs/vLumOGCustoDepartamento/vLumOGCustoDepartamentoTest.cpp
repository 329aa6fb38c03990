// The department chart on tests/fixtures/graficodepartamento.sql (time and pages) and on a
// substitute cost module (costs), for the competence date 15/03/2024.

#include <gtest/gtest.h>

#include "host/PluginDirectory.h"
#include "platform/datamodules/Nutilform.h"
#include "platform/util/Nutil.h"
#include "tests/support/Golden.h"
#include "tests/support/TestDatabase.h"

namespace {

// The plug-in under test, used both to print and to locate its definition.
constexpr const char* kPlugin = "vLumOGCustoDepartamento";

// The cost module's department sets as the test gives them, with a note of its inputs and of
// its release.
class ModuloCustosSubstituto : public TnDMPowerParam {
public:
    // Both references belong to the fixture and must outlive the module. The two result sets are
    // created under the names the plug-in asks the module for.
    ModuloCustosSubstituto(std::vector<std::string>& entradas, int& liberados)
        : entradas_(entradas), liberados_(liberados), fixo_(CriarResultado("cdsDptoFixo")),
          variavel_(CriarResultado("cdsDptoVariavel")) {
        for (const char* nome : {"pCompet", "pReport", "pQuebra"}) PowerParam().Add(nome, TkqdParamKind::String);
    }
    // Counting destructions lets a test show that the plug-in freed the module.
    ~ModuloCustosSubstituto() override { ++liberados_; }

    // Records pCompet, pQuebra and " relatorio" when pReport's text resolves to a TkpxReport
    // handle. It then fills the sets: fixed Pessoal 40, Fiscal 100, Administrativo 80.5; variable
    // Fiscal 50, plus Legalização 30, which has no fixed row.
    void Processar() override {
        const TkqdPowerParam& p = PowerParam();
        entradas_.push_back("pCompet=" + p.GetValues("pCompet") + " pQuebra=" + p.GetValues("pQuebra") +
                            (Handles::ProcurarComo<TkpxReport>(StrToIntDef(p.GetValues("pReport"), 0)) ? " relatorio" : ""));
        preencher(fixo_, {{3, "Pessoal", 40}, {2, "Fiscal", 100}, {1, "Administrativo", 80.5}});
        preencher(variavel_, {{4, "Legalização", 30}, {2, "Fiscal", 50}});
    }

private:
    struct Linha {
        int departamento;
        const char* descricao;
        double valor;
    };
    // Defines exactly the three fields the chart reads, then appends the rows in the given order.
    static void preencher(TnClientDataSet& conjunto, const std::vector<Linha>& linhas) {
        conjunto.FieldDefs().Add("CODIGODPTOESCRIT", TFieldType::ftInteger);
        conjunto.FieldDefs().Add("DESCRDPTOESCRIT", TFieldType::ftString, 50);
        conjunto.FieldDefs().Add("VALORCUSTO", TFieldType::ftFloat);
        conjunto.CreateDataSet();
        for (const Linha& l : linhas) conjunto.AppendRecord({l.departamento, l.descricao, l.valor});
    }

    std::vector<std::string>& entradas_;
    int& liberados_;
    TnClientDataSet& fixo_;
    TnClientDataSet& variavel_;
};

// Builds a golden case whose label repeats its parameters. The competence defaults to 15/03/2024.
GoldenCaso caso(const std::string& tipo, const std::string& competencia = "15/03/2024") {
    return {"pTipoRel=" + tipo + " pCompet=" + competencia, {{"pTipoRel", tipo}, {"pCompet", competencia}}};
}

}  // namespace

class DepartmentChart : public ::testing::Test {
protected:
    TestDatabase database{"graficodepartamento.sql"};
    std::vector<std::string> entradas;
    int liberados = 0;
    // For the fixture's lifetime, modules created under this class name come from the lambda. Each
    // one writes into this fixture's inputs and counter.
    TnSubstituicaoDM substituto{"TvLumDPCustoFixoCustoVariavel",
                                [this] { return std::make_unique<ModuloCustosSubstituto>(entradas, liberados); }};
};

TEST_F(DepartmentChart, EachMeasureOnTheFifteenthOfMarch) {
    // Covers each measure, a blank type (which falls to pages), and the time chart for January.
    const std::vector<GoldenCaso> casos = {caso("1"), caso("2"), caso("3"), caso(""), caso("2", "15/01/2024")};
    ExpectGoldenCasos(kPlugin, "costs/vLumOGCustoDepartamento/golden/medidas.jsonl", casos);
    ExpectGoldenTextoCasos(kPlugin, "costs/vLumOGCustoDepartamento/golden/medidas.txt", casos);
}

// Figures worked out by hand from the fixture and the substitute's sets.
TEST_F(DepartmentChart, PointsAddUpFromTheCompetenceDateToTheEndOfItsMonth) {
    // The label expected for 720 s is built with the same formatter and format the plug-in uses.
    const std::string horas = [](double segundos) { return Nutil::ConverteSegundoEmHoraStr(segundos, false, "%hhhhh:%mm"); }(720);
    EXPECT_EQ(PrintedChartPoints(PrintPlugin(kPlugin, {{"pTipoRel", "2"}, {"pCompet", "15/03/2024"}})),
              (ChartPoints{{horas + " GERAL", 720},
                                                           {"00000:30 Contábil", 1830},
                                                           {"00001:30 Fiscal", 5400}}));
    EXPECT_EQ(PrintedChartPoints(PrintPlugin(kPlugin, {{"pTipoRel", "3"}, {"pCompet", "15/03/2024"}})),
              (ChartPoints{{"GERAL", 5}, {"Contábil", 7}, {"Fiscal", 15}}));
    // Legalização has only a variable cost: no point.
    EXPECT_EQ(PrintedChartPoints(PrintPlugin(kPlugin, {{"pTipoRel", "1"}, {"pCompet", "15/03/2024"}})),
              (ChartPoints{{"Administrativo", 80.5}, {"Fiscal", 150}, {"Pessoal", 40}}));
    // Only the cost chart creates the module, so the three prints record exactly one run. The
    // recorded run shows pQuebra 0 and a resolvable report handle.
    EXPECT_EQ(entradas, std::vector<std::string>{"pCompet=15/03/2024 pQuebra=0 relatorio"});
}

// "março" passes untouched to the module, then makes StrToDate throw when the title is built. By
// then the module has run once and been freed once, and no section has printed.
TEST_F(DepartmentChart, CompetenceThatIsNoDateFailsAfterTheModuleRanAndTheModuleIsFreed) {
    ReportDefinition definicao = ReportDefinition::Load(DefinitionPath(kPlugin));
    std::unique_ptr<TkpxReport> relatorio = definicao.BuildReport();
    FillParameters(definicao, *relatorio, {{"pTipoRel", "1"}, {"pCompet", "março"}});
    EXPECT_THROW(PluginLibrary(PluginPath(DefaultPluginDirectory(), kPlugin)).Imprimir(relatorio->Handle()), EConvertError);
    EXPECT_EQ(entradas, std::vector<std::string>{"pCompet=março pQuebra=0 relatorio"});
    EXPECT_EQ(liberados, 1);
    EXPECT_EQ(relatorio->SectionsPrinted(), 0);
}
