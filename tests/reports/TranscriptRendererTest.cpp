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
