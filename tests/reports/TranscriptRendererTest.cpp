// The transcript of printed sections: font styles show only for a layout that records them.

#include <gtest/gtest.h>

#include "host/TranscriptRenderer.h"
#include "platform/report/Kpxclass.h"

namespace {

// A section whose label the report made bold and italic, printed once.
std::string transcricao(bool registrarEstilos) {
    TkpxReport report(10);
    TkpxLayout& layout = report.Layout();
    layout.SetRecordFontStyles(registrarEstilos);
    layout.AddSection(8, 1);
    TkpxLabel& total = layout.AddLabel(8, "Total");
    total.SetCaption("TOTAL");
    total.Font.Style = TFontStyles{TFontStyle::fsBold, TFontStyle::fsItalic};
    layout.AddLabel(8, "Simples").SetCaption("x");
    report.RepPrintSection(8);
    return RenderTranscript(report);
}

}  // namespace

TEST(TranscriptRenderer, FontStylesShowWhenTheLayoutRecordsThem) {
    EXPECT_EQ(transcricao(true),
              "{\"section\":8,\"page\":1,\"params\":{},\"captions\":{\"Total\":\"TOTAL\",\"Simples\":\"x\"},"
              "\"styles\":{\"Total\":\"bold,italic\"}}\n");
    EXPECT_EQ(transcricao(false),
              "{\"section\":8,\"page\":1,\"params\":{},\"captions\":{\"Total\":\"TOTAL\",\"Simples\":\"x\"}}\n");
}

// Text that reaches the writer as bytes that are not UTF-8 (from a plug-in or a data module,
// not read from the database) is written with U+FFFD in place of each invalid sequence, and the
// transcript goes on.
TEST(TranscriptRenderer, TextThatIsNotUtf8IsWrittenWithReplacementCharacters) {
    TkpxReport report(10);
    TkpxLayout& layout = report.Layout();
    layout.AddSection(8, 1);
    layout.AddLabel(8, "Contato").SetLiteralCaption("bad\xFF\xFEutf");
    report.RepPrintSection(8);
    report.MsgMensagem(1, "trunc\xC3");
    EXPECT_EQ(RenderTranscript(report),
              "{\"section\":8,\"page\":1,\"params\":{},\"captions\":{\"Contato\":\"bad\xEF\xBF\xBD\xEF\xBF\xBDutf\"}}\n"
              "{\"message\":{\"kind\":1,\"text\":\"trunc\xEF\xBF\xBD\"}}\n");
}
