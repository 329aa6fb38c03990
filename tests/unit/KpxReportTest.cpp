// The report engine: pagination, section events, layout look-ups and what each printed
// section records.

#include <gtest/gtest.h>

#include <functional>

#include "platform/report/Kpxbasedll.h"
#include "platform/report/Kpxclass.h"

namespace {

// Header (1) of one line, detail (8) of one line, total (9) of two lines; pages of 4 lines.
std::unique_ptr<TkpxReport> smallReport() {
    auto report = std::make_unique<TkpxReport>(4);
    TkpxLayout& layout = report->Layout();
    layout.AddSection(1, 1);
    layout.AddLabel(1, "Título").SetCaption("Relatório");
    layout.AddSection(8, 1);
    // One detail label is bound to the data set's Codigo column and the other shows print
    // parameter R1. Captions list them in this order.
    layout.AddLabel(8, "Step_1.Codigo").DataField = "Codigo";
    layout.AddLabel(8, "valor").PrintParam = "R1";
    layout.AddSection(9, 2);
    return report;
}

// Keeps only the printed-section events, as (section, page) pairs. Progress and other event kinds
// are skipped.
std::vector<std::pair<int, int>> sectionsAndPages(const TkpxReport& report) {
    std::vector<std::pair<int, int>> printed;
    for (const TkpxEvent& event : report.Events())
        if (auto* section = std::get_if<TkpxSectionPrinted>(&event)) printed.emplace_back(section->Section, section->Page);
    return printed;
}

using Printed = std::vector<std::pair<int, int>>;

}  // namespace

// No page exists until a section prints. Each page, the first included, opens with the header,
// printed just before the section that needs the room.
TEST(KpxReport, PagesStartLazilyWithTheHeader) {
    auto report = smallReport();
    EXPECT_TRUE(sectionsAndPages(*report).empty());
    for (int i = 0; i < 4; ++i) report->RepPrintSection(8);
    // 1 header line + 3 details fill a page of 4; the fourth detail opens page 2.
    EXPECT_EQ(sectionsAndPages(*report), (Printed{{1, 1}, {8, 1}, {8, 1}, {8, 1}, {1, 2}, {8, 2}}));
}

// Setting the page end after a detail adds no page by itself, so the count stays 1. The total's
// two lines then open page 2 under its header. RepEndOfPage at the end leaves no extra blank page,
// so the count stays 2.
TEST(KpxReport, PageEndWithoutFurtherOutputLeavesNoBlankPage) {
    auto report = smallReport();
    report->RepPrintSection(8);
    report->SetCSLIsPageEnd(true);
    EXPECT_EQ(report->PageCount(), 1);
    report->RepPrintSection(9);
    report->RepEndOfPage(true);
    EXPECT_EQ(sectionsAndPages(*report), (Printed{{1, 1}, {8, 1}, {1, 2}, {9, 2}}));
    EXPECT_EQ(report->PageCount(), 2);
}

TEST(KpxReport, SectionEventsFireAroundEverySectionAndMayPrint) {
    auto report = smallReport();
    std::vector<std::string> seen;
    // The sender passed to the handlers is the report itself.
    report->OnBeforeSection = [&](TObject* sender, int section) {
        EXPECT_EQ(sender, report.get());
        seen.push_back("antes " + std::to_string(section));
        // Printing from inside the header's before handler nests that section's events inside the
        // header's. Section 9 is recorded before the header on page 1, and printing it does not
        // open the page a second time.
        if (section == 1) report->RepPrintSection(9);  // a column header printed by the handler
    };
    report->OnAfterSection = [&](TObject*, int section) { seen.push_back("depois " + std::to_string(section)); };
    report->RepPrintSection(8);
    EXPECT_EQ(seen, (std::vector<std::string>{"antes 1", "antes 9", "depois 9", "depois 1", "antes 8", "depois 8"}));
    EXPECT_EQ(sectionsAndPages(*report), (Printed{{9, 1}, {1, 1}, {8, 1}}));
}

TEST(KpxReport, LookupsIgnoreCaseAccentsIncluded) {
    auto report = smallReport();
    // Names compare without case, accented capitals included, so "título" and "TÍTULO" find the
    // same label.
    EXPECT_EQ(&report->LabelByName("título"), &report->LabelByName("TÍTULO"));
    EXPECT_EQ(&report->LabelByName("step_1.codigo"), &report->LabelByName("Step_1.Codigo"));
    // GetSections returns the same section object that FindSection finds.
    EXPECT_EQ(&report->GetSections(9), report->Layout().FindSection(9));
}

TEST(KpxReport, MissingLayoutObjectsAreNamedInTheError) {
    auto report = smallReport();
    EXPECT_THROW(
        {
            try {
                report->RepObjCaption("etiqueta99", "x");
            } catch (const Exception& e) {
                EXPECT_NE(std::string(e.what()).find("etiqueta99"), std::string::npos);
                throw;
            }
        },
        Exception);
    // An unknown section number raises. So does a chart look-up that finds only a label, and an
    // image name that is not in the layout.
    EXPECT_THROW(report->RepPrintSection(20), Exception);
    EXPECT_THROW(report->GraficoByName("Título"), Exception);  // a label is no chart
    EXPECT_THROW(report->ImageByName("logo"), Exception);
}

TEST(KpxReport, SectionRecordsWhatItShowed) {
    // Pages of 4 hold the header and three details, so Events()[0] is the header and indices 1 to
    // 3 are the three details.
    auto report = smallReport();
    TnClientDataSet data;
    data.FieldDefs().Add("Codigo", TFieldType::ftInteger);
    data.CreateDataSet();
    data.AppendRecord({7});
    data.AppendRecord({8});
    data.First();
    report->SetDataSet(&data);

    report->GetParams()->SetValues("R1", "12,50");
    report->RepPrintSection(8);  // the bound object shows the row
    data.Next();
    // A caption written by name replaces what the bound field would show. The second detail
    // records a blank for Codigo while its row holds 8.
    report->RepObjCaption("Step_1.Codigo", "");  // written: blank, whatever the row holds
    // A parameter cleared to "" shows blank and is left out of the recorded Params.
    report->GetParams()->SetValues("R1", "");
    report->RepPrintSection(8);

    const auto& first = std::get<TkpxSectionPrinted>(report->Events()[1]);
    EXPECT_EQ(first.Captions, (TkpxPairs{{"Step_1.Codigo", "7"}, {"valor", "12,50"}}));
    // Params records the print parameters that have a value, and Row records the current record's
    // columns.
    EXPECT_EQ(first.Params, (TkpxPairs{{"R1", "12,50"}}));
    EXPECT_EQ(first.Row, (TkpxPairs{{"Codigo", "7"}}));
    const auto& second = std::get<TkpxSectionPrinted>(report->Events()[2]);
    EXPECT_EQ(second.Captions, (TkpxPairs{{"Step_1.Codigo", ""}, {"valor", ""}}));
    EXPECT_TRUE(second.Params.empty());
    EXPECT_EQ(second.Row, (TkpxPairs{{"Codigo", "8"}}));

    report->RepPrintSection(8);  // the same row, which the recorder keeps with it
    EXPECT_EQ(std::get<TkpxSectionPrinted>(report->Events()[3]).Row, (TkpxPairs{{"Codigo", "8"}}));
}

namespace {

// The row each printed section was given, as "Codigo Nome", "=" for the row of the section
// before, "" for none.
class RowsGiven : public TkpxPrintSink {
public:
    bool WantsDetail() const override { return true; }
    void SectionPrinted(const TkpxReport&, const TkpxSectionPrinted& printed) override {
        // The report marks a row unchanged since the previous section with RowAsBefore. This sink
        // writes that as "=", and otherwise writes each column's text separated by blanks, as in
        // "1 a".
        std::string row = printed.RowAsBefore ? "=" : "";
        for (const auto& [name, text] : printed.Row) row += (row.empty() ? "" : " ") + text;
        rows.push_back(row);
    }
    void ProgressStep(const TkpxProgress&) override {}
    std::vector<std::string> rows;
};

}  // namespace

// The row is read on the first section after it may have changed (another record, an edit, a
// change to the rows, another data set); the sections after that, on one record, do not read
// it again.
TEST(KpxReport, RowIsReadOnlyWhenItMayHaveChanged) {
    TkpxReport report(60);
    report.Layout().AddSection(8, 1);
    RowsGiven sink;
    report.SetPrintSink(&sink);
    TnClientDataSet data;
    data.FieldDefs().Add("Codigo", TFieldType::ftInteger);
    data.FieldDefs().Add("Nome", TFieldType::ftString, 10);
    data.CreateDataSet();
    data.AppendRecord({1, "a"});
    data.AppendRecord({2, "b"});
    data.First();
    TnClientDataSet other;
    other.FieldDefs().Add("Codigo", TFieldType::ftInteger);
    other.CreateDataSet();
    other.AppendRecord({9});
    report.SetDataSet(&data);

    // Each step runs its change before section 8 prints and gives the row text expected. "=" means
    // the report did not read the row again.
    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"1 a", [] {}},
        {"=", [] {}},
        {"2 b", [&] { data.Next(); }},
        {"=", [&] { data.Next(); }},  // past the last row, still on it
        {"2 b", [&] { data.Edit(); }},
        {"2 c", [&] { data.FieldByName("Nome")->SetAsString("c"); }},
        {"=", [] {}},
        {"2 c", [&] { data.Post(); }},
        {"2 c", [&] { data.Clone()->Delete(); }},  // the first row, through another cursor
        {"9", [&] { report.SetDataSet(&other); }},
        {"2 c", [&] { report.SetDataSet(&data); }},
    };
    std::vector<std::string> expected;
    // Moving past the last record leaves the cursor where it was, so nothing is read. Edit, a
    // field write, Post, a delete through a clone and each SetDataSet all read the row again.
    for (const auto& [row, change] : steps) {
        change();
        report.RepPrintSection(8);
        expected.push_back(row);
    }
    EXPECT_EQ(sink.rows, expected);
}

TEST(KpxReport, FieldReferenceCaptionShowsTheColumnWhenItsSectionPrints) {
    auto report = smallReport();
    report->Layout().AddLabel(8, "nome");
    TnClientDataSet data;
    data.FieldDefs().Add("Codigo", TFieldType::ftInteger);
    data.FieldDefs().Add("Nome", TFieldType::ftString, 20);
    data.CreateDataSet();
    report->SetDataSet(&data);
    // Prints section 8 and returns the caption of the last label, "nome", which comes after the
    // two labels of the detail.
    const auto shown = [&] {
        report->RepPrintSection(8);
        const auto& printed = std::get<TkpxSectionPrinted>(report->Events().back());
        return printed.Captions.back().second;
    };

    report->RepObjCaption("nome", "[Step_1.Nome]");
    // With an empty data set the reference shows as empty text.
    EXPECT_EQ(shown(), "") << "no row";
    data.AppendRecord({1, "Alfa"});
    data.AppendRecord({2, "Beta"});
    data.First();
    // Only a caption that is exactly "[step.column]" is resolved against the current row, with
    // step and column matched without case. Without brackets, with an empty column name, or with
    // other text around it, the caption shows as written.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"[Step_1.Nome]", "Alfa"}, {"[step_1.nome]", "Alfa"}, {"[Step_1.NOME]", "Alfa"},
        {"[Step_1.Codigo]", "1"},  {"Step_1.Nome", "Step_1.Nome"},     {"[Step_1.]", "[Step_1.]"},
        {"x [Step_1.Nome]", "x [Step_1.Nome]"},
    };
    for (const auto& [caption, text] : cases) {
        report->RepObjCaption("nome", caption);
        EXPECT_EQ(shown(), text) << caption;
    }
    // The reference is written once and resolved again at each print, so after Next it shows the
    // second record.
    report->RepObjCaption("nome", "[Step_1.Nome]");
    data.Next();
    EXPECT_EQ(shown(), "Beta") << "set once, follows the row";

    // An unknown column is accepted when the caption is written. It raises, naming the column,
    // when the section prints.
    report->RepObjCaption("nome", "[Step_1.Apelido]");
    try {
        report->RepPrintSection(8);
        ADD_FAILURE() << "unknown column";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Campo 'Apelido' não encontrado.");
    }
}

// The literal write keeps brackets as plain text, so even an unknown column shows without raising.
// A later RepObjCaption with a reference is resolved again.
TEST(KpxReport, LiteralCaptionShowsAsItStandsUntilACaptionIsWrittenAgain) {
    auto report = smallReport();
    report->Layout().AddLabel(8, "nome");
    TnClientDataSet data;
    data.FieldDefs().Add("Nome", TFieldType::ftString, 20);
    data.CreateDataSet();
    data.AppendRecord({"Alfa"});
    data.First();
    report->SetDataSet(&data);
    const auto shown = [&] {
        report->RepPrintSection(8);
        return std::get<TkpxSectionPrinted>(report->Events().back()).Captions.back().second;
    };

    for (const std::string text : {"[Step_1.Nome]", "[Step_1.Apelido]", "[step_1.nome]"}) {
        report->RepObjCaptionLiteral("nome", text);
        EXPECT_EQ(shown(), text);
    }
    report->RepObjCaption("nome", "[Step_1.Nome]");
    EXPECT_EQ(shown(), "Alfa") << "a caption written afterwards is read again";
}

TEST(KpxReport, MessagesAndProgressAreRecorded) {
    TkpxReport report;
    report.MsgMensagem(1, "antes de configurar");
    report.MsgConfigurar({"Mensagem"});
    // Clearing the list drops the message written before it. Only the kind-4 message remains, with
    // the configured columns.
    report.MsgLimparListaMensagem();
    report.MsgMensagem(4, "Empresa: 0001 - Alfa - Sem margem de lucro configurada");
    // Progress is recorded as an event of its own. It is the first event because nothing has
    // printed.
    report.CSLShowProgress(1, 2);
    ASSERT_EQ(report.Messages().size(), 1u);
    EXPECT_EQ(report.Messages()[0].Kind, 4);
    EXPECT_EQ(report.MessageColumns(), std::vector<std::string>{"Mensagem"});
    EXPECT_EQ(std::get<TkpxProgress>(report.Events().at(0)).Done, 1);
}

// Each print takes a copy of the chart: title, legend lines, text style, series format and every
// point. Clearing the series and the legend afterwards empties only the second copy.
TEST(KpxReport, PrintedChartIsASnapshotThatLaterChangesLeaveAlone) {
    TkpxReport report;
    report.Layout().AddSection(8, 10);
    TChart& chart = report.Layout().AddChart(8, "Gráfico1", 1).Chart();
    chart.Title = "Título";
    chart.Legend.AddTitleLine("Demonstrativo");
    chart.Legend.SetTextStyle(1);
    // The chart name matches without case, so "gráfico1" returns the chart added as "Gráfico1".
    TChartSeries& series = report.GraficoByName("gráfico1").Chart().GetSeries(0);
    series.ValueFormat = "#,##0.00";
    series.Add(1234.5, "Fiscal");
    series.Add(2, "Fiscal");
    series.Add(3, "fiscal");
    report.RepPrintSection(8);
    series.Clear();
    chart.Legend.ClearTitle();
    report.RepPrintSection(8);

    const auto& first = std::get<TkpxSectionPrinted>(report.Events()[0]);
    ASSERT_EQ(first.Charts.size(), 1u);
    const TkpxChartSnapshot& shot = first.Charts[0];
    EXPECT_EQ(shot.Name, "Gráfico1");
    EXPECT_EQ(shot.Title, "Título");
    EXPECT_EQ(shot.Legend, std::vector<std::string>{"Demonstrativo"});
    EXPECT_EQ(shot.TextStyle, 1);
    ASSERT_EQ(shot.Series.size(), 1u);
    EXPECT_EQ(shot.Series[0].ValueFormat, "#,##0.00");
    ASSERT_EQ(shot.Series[0].Points.size(), 3u);  // the repeated label is kept
    EXPECT_EQ(shot.Series[0].Points[0].Value, 1234.5);
    // "#,##0.00" formats 1234.5 as "1.234,50", with a dot grouping thousands and a comma before
    // the decimals. LegendText puts that text, a blank and the label together.
    EXPECT_EQ(shot.Series[0].Points[0].Text, "1.234,50");
    EXPECT_EQ(shot.LegendText(shot.Series[0].Points[0]), "1.234,50 Fiscal");
    EXPECT_EQ(shot.Series[0].Points[1].Label, "Fiscal");
    EXPECT_EQ(shot.Series[0].Points[2].Label, "fiscal");

    const auto& second = std::get<TkpxSectionPrinted>(report.Events()[1]);
    EXPECT_TRUE(second.Charts[0].Series[0].Points.empty());
    EXPECT_TRUE(second.Charts[0].Legend.empty());
    // The chart has only series 0, so index 1 raises.
    EXPECT_THROW(chart.GetSeries(1), Exception);
}

TEST(KpxReport, SeriesFindsLabelsCaseSensitiveAndChangesAPointsValue) {
    TChartSeries series;
    series.Add(1, "ANA");
    series.Add(2, "Ana");
    series.Add(3, "Ana");
    // Labels match exactly: "ANA" is passed over, the second point is the first "Ana", and "ana"
    // finds nothing.
    EXPECT_EQ(series.IndexOfLabel("Ana"), 1);  // the first match, case counting
    EXPECT_EQ(series.IndexOfLabel("ana"), -1);
    // The point at index 1 holds 2, so adding 5 gives 7. Without a value format its text is "7".
    series.SetYValue(1, series.YValue(1) + 5);
    EXPECT_EQ(series.YValue(1), 7);
    EXPECT_EQ(series.ValueText(1), "7");
    EXPECT_EQ(series.Points()[1].Color, clTeeColor);
    // Indexes outside the points raise, for both reading and writing. Legend text style 1 is
    // accepted while 2 raises.
    EXPECT_THROW(series.YValue(3), Exception);
    EXPECT_THROW(series.SetYValue(-1, 0), Exception);
    TChartLegend legend;
    EXPECT_THROW(legend.SetTextStyle(2), Exception);
}

TEST(KpxReport, GroupBandPrintsWhenItsKeyChangesAndAtTheTopOfEveryPage) {
    // Pages of 4 lines: header, band and detail lines of one line each. Keys 1 1 null null 2 2 2.
    auto report = smallReport();
    // Band 7 prints before a detail whose Grupo differs from the last band's key. It also prints
    // again after the header of any page that a detail opens.
    TkpxSection& band = report->Layout().AddSection(7, 1);
    band.GroupKey = "Grupo";
    report->Layout().AddLabel(7, "grupo");
    TnClientDataSet data;
    data.FieldDefs().Add("Codigo", TFieldType::ftInteger);
    data.FieldDefs().Add("Grupo", TFieldType::ftInteger);
    data.CreateDataSet();
    for (const Variant& grupo : {Variant(1), Variant(1), Variant(), Variant(), Variant(2), Variant(2), Variant(2)})
        data.AppendRecord({1, grupo});
    report->SetDataSet(&data);
    std::vector<std::string> bandTexts;
    // The caption is written before each detail, so a band records the text for the record that
    // called for it. A null key shows as "Grupo ".
    for (data.First(); !data.Eof(); data.Next()) {
        report->RepObjCaption("grupo", "Grupo " + data.FieldByName("Grupo")->AsString());
        report->RepPrintSection(8);
    }
    // The total needs two lines and page 4 has one left. It opens page 5, whose header is followed
    // by no band.
    report->RepPrintSection(9);  // not the band's detail: no band before it, on a new page either
    EXPECT_EQ(sectionsAndPages(*report), (Printed{{1, 1}, {7, 1}, {8, 1}, {8, 1},
                                                  {1, 2}, {7, 2}, {8, 2}, {8, 2},
                                                  {1, 3}, {7, 3}, {8, 3}, {8, 3},
                                                  {1, 4}, {7, 4}, {8, 4},
                                                  {1, 5}, {9, 5}}));
    for (const TkpxEvent& event : report->Events()) {
        const auto* printed = std::get_if<TkpxSectionPrinted>(&event);
        if (printed && printed->Section == 7) bandTexts.push_back(printed->Captions.at(0).second);
    }
    // The band and its line stay together: the band due before the fifth line opens page 3.
    EXPECT_EQ(bandTexts, (std::vector<std::string>{"Grupo 1", "Grupo ", "Grupo 2", "Grupo 2"}));
}

TEST(KpxReport, GroupBandWithoutItsKeyColumnIsRefused) {
    auto report = smallReport();
    report->Layout().AddSection(7, 1).GroupKey = "Falta";
    TnClientDataSet data;
    data.FieldDefs().Add("Codigo", TFieldType::ftInteger);
    data.CreateDataSet();
    data.AppendRecord({1});
    report->SetDataSet(&data);
    try {
        // The key column is checked when a detail prints with the data set. The error names the
        // column and the band number.
        report->RepPrintSection(8);
        FAIL() << "printed";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Coluna 'Falta' da faixa de grupo 7 não existe no conjunto de dados principal.");
    }
}

// The parameter data module holds the name of the definition being run: the name the report
// was given, for the report object that prints it, as it was written.
TEST(KpxReport, ParameterDataModuleHoldsTheDefinitionsName) {
    auto report = smallReport();
    // Before a name is set, NomeRelatorio is empty.
    EXPECT_EQ(report->DMPower().NomeRelatorio(), "");
    report->SetName("vLumRRAnaliseGerencialResumoHoras");
    // The base object shares the report's parameter module rather than holding its own. The name
    // reads the same through either, and writing it in the module renames the report.
    TkpxBaseDll relatorio(report.get());
    EXPECT_EQ(&relatorio.GetDMPower(), &report->DMPower());
    EXPECT_EQ(relatorio.GetDMPower().NomeRelatorio(), "vLumRRAnaliseGerencialResumoHoras");
    EXPECT_EQ(report->Name(), "vLumRRAnaliseGerencialResumoHoras");
    report->DMPower().SetNomeRelatorio("outro");
    EXPECT_EQ(report->Name(), "outro");
}
