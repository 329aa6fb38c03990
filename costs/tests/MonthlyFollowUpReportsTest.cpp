// The two monthly follow-ups printed from hand-built data objects handed over through pDados:
// month wraps, value texts, the TOTAL line, column placement and the failures.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "host/PluginDirectory.h"
#include "host/ReportRun.h"
#include "platform/office/Vlumentidadecustoacompmensal.h"
#include "platform/office/Vlumentidadetabelacustosacompmensal.h"
#include "tests/support/Golden.h"
#include "tests/support/TestDatabase.h"

namespace {

const std::string kCusto = "vLumORCustoAcompMensal";
const std::string kTabela = "vLumORTabelaCustosAcompMensal";

// Alfa's months cycle through these values (minutes or money); Beta's are (k + 1) x 100,5.
const std::vector<double> kValoresAlfa = {61.7, 0.9, 0, 12345678.9, 45};

// A data object of class D with two companies and the given number of months in its lists.
template <class D>
std::unique_ptr<D> construir(int meses) {
    // Builds two companies, Alfa (7) and Beta (12), over the given months. Media accumulates v /
    // meses, so it ends as the plain mean. TotaisMes receives the per-month sums of both
    // companies, and TotalHonorario the sum of the fees, 1234.5.
    auto dados = std::make_unique<D>();
    std::vector<double> totais(static_cast<size_t>(meses), 0.0);
    // Captures totais and dados by reference, so every call adds its company's values to the
    // shared month totals.
    auto empresa = [&](int codigo, const std::string& nome, double honorario, auto valor) {
        auto linha = std::make_unique<TnCustoTempoEmpresa>(codigo, nome);
        for (int k = 0; k < meses; ++k) {
            const double v = valor(k);
            linha->Meses.Add(std::make_unique<TnMesCustoTempo>(v));
            linha->Media += v / meses;
            totais[static_cast<size_t>(k)] += v;
        }
        linha->Honorario = honorario;
        dados->TotalHonorario += honorario;
        dados->Empresas.Add(std::move(linha));
    };
    // Alfa's value for month k is kValoresAlfa[k % 5], so month 6 (k = 5) repeats 61.7.
    empresa(7, "Alfa Comércio Ltda", 1234.5, [](int k) { return kValoresAlfa[static_cast<size_t>(k) % kValoresAlfa.size()]; });
    // Beta's month k is (k + 1) x 100.5: 100.5 in the first month, 201 in the second.
    empresa(12, "Beta Serviços S.A.", 0, [](int k) { return (k + 1) * 100.5; });
    dados->TotaisMes.Assign(totais);
    return dados;
}

// The period of n months from January 2025 on.
ParameterValues periodo(int meses, const TnDadosCustoTempoMensal& dados, const std::string& listar) {
    // The end date is the last day of month n counted from January 2025. For example, 13 months
    // end on 31/01/2026. pDados passes the data object's handle as decimal text for the report to
    // look up.
    const TDateTime fim = EndOfTheMonth(IncMonth(EncodeDate(2025, 1, 1), meses - 1));
    return {{"pDataInicial", "01/01/2025"}, {"pDataFinal", DateToStr(fim)}, {"pListar", listar},
            {"pDados", IntToStr(dados.Handle())}};
}

std::string golden(const std::string& plugin, const std::string& name) { return "costs/" + plugin + "/golden/" + name; }

// Loads a plug-in library and its definition once, so one test can print several times with them.
struct Impressao {
    PluginLibrary plugin;
    ReportDefinition definicao;
    explicit Impressao(const std::string& nome)
        : plugin(PluginPath(DefaultPluginDirectory(), nome)), definicao(ReportDefinition::Load(DefinitionPath(nome))) {}
    PrintedReport Imprimir(const ParameterValues& parametros) const { return PrintReport(plugin, definicao, parametros); }
};

// The printed events of one section number, in print order.
std::vector<const TkpxSectionPrinted*> linhas(const TkpxReport& report, int secao) {
    std::vector<const TkpxSectionPrinted*> impressas;
    for (const TkpxEvent& evento : report.Events())
        if (const auto* impressa = std::get_if<TkpxSectionPrinted>(&evento); impressa && impressa->Section == secao)
            impressas.push_back(impressa);
    return impressas;
}

std::string valor(const TkpxPairs& pares, const std::string& nome) {
    for (const auto& [chave, texto] : pares)
        if (chave == nome) return texto;
    return "";
}

}  // namespace

TEST(MonthlyFollowUpReports, TimesAndMoneyOverOneToFourteenMonths) {
    for (const int meses : {1, 2, 12, 13, 14}) {
        const auto dados = construir<Vlumentidadecustoacompmensal::TnDadosCustoTempo>(meses);
        // The suffix uses two digits: 1 gives "01.jsonl" and 13 gives "13.jsonl".
        const std::string sufixo = (meses < 10 ? "0" : "") + IntToStr(meses) + ".jsonl";
        SCOPED_TRACE(sufixo);
        // The same data is printed with pListar "0" and "1" and compared with separate golden
        // files for time and cost.
        ExpectGoldenTranscript({kCusto, periodo(meses, *dados, "0"), golden(kCusto, "tempo-" + sufixo)});
        ExpectGoldenTranscript({kCusto, periodo(meses, *dados, "1"), golden(kCusto, "custo-" + sufixo)});
    }
    for (const int meses : {1, 13}) {
        const auto dados = construir<Vlumentidadetabelacustosacompmensal::TnDadosCustoTempo>(meses);
        const std::string nome = "custo-" + std::string(meses < 10 ? "0" : "") + IntToStr(meses) + ".jsonl";
        ExpectGoldenTranscript({kTabela, periodo(meses, *dados, "0"), golden(kTabela, nome)});
    }
}

TEST(MonthlyFollowUpReports, TextLayoutKeepsTheCellsApart) {
    const auto dados = construir<Vlumentidadecustoacompmensal::TnDadosCustoTempo>(13);
    ExpectGoldenText({kCusto, periodo(13, *dados, "1"), golden(kCusto, "custo-13.txt")});
}

// Worked out by hand: 61,7 min prints the text of 61 minutes, 0,9 min prints "00:00"; the TOTAL
// average is the mean of the month totals (61,7 + 100,5 and 0,9 + 201) / 2 = 182,05 min; the fee
// is money; the TOTAL line is bold, the company lines are not.
TEST(MonthlyFollowUpReports, ValueTextsAndTheTotalLine) {
    const Impressao impressao(kCusto);
    const auto dados = construir<Vlumentidadecustoacompmensal::TnDadosCustoTempo>(2);
    const PrintedReport impresso = impressao.Imprimir(periodo(2, *dados, "0"));
    const auto impressas = linhas(*impresso.Report, 10);
    // Three lines: Alfa, Beta, then TOTAL.
    ASSERT_EQ(impressas.size(), 3u);
    EXPECT_EQ(valor(impressas[0]->Params, "R1"), "01:01");
    EXPECT_EQ(valor(impressas[0]->Params, "R2"), "00:00");
    // R14 is the fee column. 1234.5 prints as money, "1.234,50".
    EXPECT_EQ(valor(impressas[0]->Params, "R14"), "1.234,50");
    EXPECT_TRUE(impressas[0]->Styles.empty());
    EXPECT_EQ(valor(impressas[2]->Params, "pEmpresaDescr"), "TOTAL");
    // 182.05 min truncates to 182 min, which prints "03:02".
    EXPECT_EQ(valor(impressas[2]->Params, "R13"), "03:02");
    EXPECT_EQ(valor(impressas[2]->Styles, "R13"), "bold");
    EXPECT_EQ(valor(impressas[2]->Styles, "pEmpresaDescr"), "bold");
}

// The left positions of the first and last month columns, the average and the fee for every
// length of the period; a single month is placed like two or three.
TEST(MonthlyFollowUpReports, ColumnPlacementForEveryLength) {
    struct Posicoes {
        int meses, primeira, ultima, media, honorario;
    };
    // In every row, neighbouring columns are 58 apart. For example, 4 months: 426 + 3 x 58 = 600,
    // then 658 and 716. Only the first month's left changes with the length, and from 12 months on
    // there are twelve month columns.
    const std::vector<Posicoes> tabela = {
        {1, 486, 486, 544, 602},   {2, 486, 544, 602, 660},   {3, 486, 602, 660, 718},   {4, 426, 600, 658, 716},
        {5, 426, 658, 716, 774},   {6, 356, 646, 704, 762},   {7, 356, 704, 762, 820},   {8, 306, 712, 770, 828},
        {9, 306, 770, 828, 886},   {10, 306, 828, 886, 944},  {11, 276, 856, 914, 972},  {12, 276, 914, 972, 1030},
        {13, 276, 914, 972, 1030}, {14, 276, 914, 972, 1030}};
    for (const std::string& plugin : {kCusto, kTabela}) {
        const Impressao impressao(plugin);
        for (const Posicoes& p : tabela) {
            SCOPED_TRACE(plugin + " " + IntToStr(p.meses));
            // The first branch is converted to the common base pointer so that both branches of
            // the conditional have one type.
            const std::unique_ptr<TnDadosCustoTempoMensal> dados =
                plugin == kCusto
                    ? std::unique_ptr<TnDadosCustoTempoMensal>(construir<Vlumentidadecustoacompmensal::TnDadosCustoTempo>(p.meses))
                    : construir<Vlumentidadetabelacustosacompmensal::TnDadosCustoTempo>(p.meses);
            const PrintedReport impresso = impressao.Imprimir(periodo(p.meses, *dados, "1"));
            const TkpxLayout& layout = impresso.Report->Layout();
            // At most twelve month columns exist, so 13 and 14 months check column 12 as the last.
            const int ultima = std::min(p.meses, 12);
            // The C and R objects of each column are checked at the same left positions.
            for (const char* coluna : {"C", "R"}) {
                EXPECT_EQ(layout.FindObject(coluna + std::string("1"))->Left, p.primeira);
                EXPECT_EQ(layout.FindObject(coluna + IntToStr(ultima))->Left, p.ultima);
                EXPECT_EQ(layout.FindObject(coluna + std::string("13"))->Left, p.media);
                EXPECT_EQ(layout.FindObject(coluna + std::string("14"))->Left, p.honorario);
            }
            EXPECT_TRUE(impresso.Report->Redesenhar);
        }
    }
}

TEST(MonthlyFollowUpReports, EmptyListPrintsNothing) {
    // A default-built data object has no companies. The golden file itself is asserted empty, so
    // the match proves that nothing was printed.
    Vlumentidadecustoacompmensal::TnDadosCustoTempo vazio;
    ExpectGoldenTranscript({kCusto, periodo(3, vazio, "0"), golden(kCusto, "vazio.jsonl")});
    EXPECT_TRUE(ReadFile(SourcePath(golden(kCusto, "vazio.jsonl"))).empty());
}

// The report's own checks, reached without the host's parameter checks in front of them.
TEST(MonthlyFollowUpReports, FailuresStopTheRun) {
    const Impressao impressao(kCusto);
    const auto daTabela = construir<Vlumentidadetabelacustosacompmensal::TnDadosCustoTempo>(2);
    const std::string datas = "Data inicial não pode ser maior que a data final. Verifique!";
    // The first two cases give the dates message even though the first also carries an unknown
    // pDados, so the date check comes before the lookup. An empty end date also fails as dates.
    // The last case hands over a cost-table data object, whose handle the minutes plug-in rejects.
    const std::vector<std::pair<ParameterValues, std::string>> casos = {
        {{{"pDataInicial", "01/03/2025"}, {"pDataFinal", "28/02/2025"}, {"pDados", "999999"}}, datas},
        {{{"pDataInicial", "01/03/2025"}, {"pDataFinal", ""}}, datas},
        {{{"pDataInicial", "01/01/2025"}, {"pDataFinal", "28/02/2025"}, {"pDados", "999999"}},
         "pDados não identifica dados carregados: 999999"},
        {{{"pDataInicial", "01/01/2025"}, {"pDataFinal", "28/02/2025"}, {"pDados", IntToStr(daTabela->Handle())}},
         "pDados não identifica dados carregados: " + IntToStr(daTabela->Handle())}};
    for (const auto& [parametros, mensagem] : casos) {
        // A fresh report for each case, so that events from one case cannot reach the next.
        const std::unique_ptr<TkpxReport> report = impressao.definicao.BuildReport();
        FillParameters(impressao.definicao, *report, parametros);
        try {
            // The plug-in's entry is called directly with the report handle, without
            // FillParameters' host checks in between.
            impressao.plugin.Imprimir(report->Handle());
            ADD_FAILURE() << "no error: " << mensagem;
        } catch (const Exception& e) {
            EXPECT_EQ(std::string(e.what()), mensagem);
        }
        // Each failure happens before any section is printed.
        EXPECT_TRUE(report->Events().empty());
    }
}

// A data object whose lists hold fewer months than the period fails while printing, and the
// report's after-section event is given back.
TEST(MonthlyFollowUpReports, ShortDataObjectFailsAndUnhooks) {
    const Impressao impressao(kCusto);
    const auto dados = construir<Vlumentidadecustoacompmensal::TnDadosCustoTempo>(2);
    const std::unique_ptr<TkpxReport> report = impressao.definicao.BuildReport();
    // The period has three months but the lists only two, so reading month index 2 raises
    // ERangeError.
    FillParameters(impressao.definicao, *report, periodo(3, *dados, "0"));
    try {
        impressao.plugin.Imprimir(report->Handle());
        FAIL() << "no error";
    } catch (const ERangeError& e) {
        EXPECT_EQ(std::string(e.what()), "Índice fora dos limites: 2");
    }
    // The after-section handler is removed even though printing failed, and no company line was
    // recorded.
    EXPECT_FALSE(report->OnAfterSection);
    EXPECT_EQ(linhas(*report, 10).size(), 0u);
}

TEST(MonthlyFollowUpReports, ClassVersionAndStripedSections) {
    for (const std::string& plugin : {kCusto, kTabela}) {
        const Impressao impressao(plugin);
        const std::unique_ptr<TkpxReport> report = impressao.definicao.BuildReport();
        const std::unique_ptr<TkpxBaseDll> objeto = impressao.plugin.ClassDll()->Create(report.get());
        EXPECT_EQ(objeto->Versao(), "[versao: 1.1.93.0]");
        // Sections 11 and 10, in that order, are the ones returned for striping.
        EXPECT_EQ(objeto->CriarListaSectionsParaZebrar(), (std::vector<int>{11, 10}));
        // The plug-in's class is named "T" followed by the plug-in name.
        EXPECT_EQ(std::string(impressao.plugin.ClassDll()->ClassName()), "T" + plugin);
    }
}
