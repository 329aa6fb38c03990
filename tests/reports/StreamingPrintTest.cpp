// What a run holds while it prints: sections go to the sink as they print, the report keeps
// none of them, and the progress observer hears of a bounded number of changes.

#include <gtest/gtest.h>

#include <sstream>

#include "host/TextRenderer.h"
#include "host/TranscriptRenderer.h"
#include "platform/report/Kpxclass.h"

namespace {

// Builds a report with one section, 8, holding a single 20-column label that prints the print
// parameter R1, so each printed section shows whatever R1 was set to just before it.
std::unique_ptr<TkpxReport> detailReport() {
    auto report = std::make_unique<TkpxReport>(100);
    TkpxLayout& layout = report->Layout();
    layout.AddSection(8, 1);
    TkpxLabel& label = layout.AddLabel(8, "Linha");
    label.Width = 20;
    label.PrintParam = "R1";
    report->GetParams()->Add("R1", TkqdParamKind::Print, "");
    return report;
}

}  // namespace

TEST(StreamingPrint, EachSectionIsWrittenAsItPrintsAndNothingIsKept) {
    // Runs the same checks with each writer, so both the text sink and the transcript sink must
    // stream.
    for (bool transcript : {false, true}) {
        auto report = detailReport();
        std::ostringstream out;
        std::unique_ptr<ReportWriter> writer;
        if (transcript) writer = std::make_unique<TranscriptWriter>(out);
        else writer = std::make_unique<TextWriter>(out);
        report->SetPrintSink(writer.get());
        report->GetParams()->SetValues("R1", "primeira");
        // With a sink set, printing must reach the stream at once: "primeira" has to be in the
        // output before the second section prints.
        report->RepPrintSection(8);
        EXPECT_NE(out.str().find("primeira"), std::string::npos) << transcript;
        report->GetParams()->SetValues("R1", "segunda");
        report->RepPrintSection(8);
        EXPECT_NE(out.str().find("segunda"), std::string::npos) << transcript;
        // An empty event list after two sections shows the report kept none of them, while
        // SectionsPrinted still counts both.
        EXPECT_TRUE(report->Events().empty());
        EXPECT_EQ(report->SectionsPrinted(), 2);
    }
}

// `recorded` has no sink and keeps its events; `streamed` writes through textWriter as it prints.
// Both get the same calls in the same order, so the streamed text must equal the rendering of the
// record.
TEST(StreamingPrint, StreamedOutputEqualsTheRenderingOfTheRecord) {
    auto recorded = detailReport();
    auto streamed = detailReport();
    std::ostringstream text, transcript;
    TextWriter textWriter(text);
    streamed->SetPrintSink(&textWriter);
    for (TkpxReport* report : {recorded.get(), streamed.get()}) {
        for (const char* value : {"um", "dois", "três"}) {
            report->GetParams()->SetValues("R1", value);
            report->RepPrintSection(8);
            report->CSLShowProgress(1, 3);
        }
        report->MsgMensagem(1, "aviso");
    }
    EXPECT_EQ(text.str(), RenderText(*recorded));
    // The message goes through the writer, so it is read back from the writer rather than from the
    // report's record.
    EXPECT_EQ(textWriter.Messages(*streamed), "Mensagem\nAviso: aviso\n");
    // Without a sink, the progress calls are kept and show up in the transcript of the record.
    EXPECT_NE(RenderTranscript(*recorded).find("{\"progress\":[1,3]}"), std::string::npos);
}

TEST(StreamingPrint, ProgressObserverHearsOfAtMostAThousandChangesAndTheEnd) {
    TkpxReport report;
    std::ostringstream sink;
    TranscriptWriter writer(sink);
    report.SetPrintSink(&writer);
    int calls = 0;
    std::pair<int, int> last;
    report.ProgressObserver = [&](int done, int total) {
        ++calls;
        last = {done, total};
    };
    // With 250000 steps, calls may number at most 1001, a thousand changes plus the end. The last
    // call must carry (total, total), so the final step is never skipped, and Progress() holds the
    // count even when the observer was not called.
    const int total = 250000;
    for (int done = 1; done <= total; ++done) report.CSLShowProgress(done, total);
    EXPECT_LE(calls, 1001);
    EXPECT_EQ(last, std::make_pair(total, total));
    EXPECT_EQ(report.Progress().Done, total);
}
