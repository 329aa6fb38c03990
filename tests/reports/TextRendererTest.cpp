// Laying printed sections out as text: objects placed in layout units finer than a text column.

#include <gtest/gtest.h>

#include "host/ChartText.h"
#include "host/TextRenderer.h"
#include "platform/report/Kpxclass.h"

TEST(TextRenderer, HorizontalUnitScalesPositionsAndWidthsToColumns) {
    TkpxReport report(10);
    TkpxLayout& layout = report.Layout();
    layout.SetHorizontalUnit(10);
    layout.AddSection(8, 1);
    TkpxLabel& right = layout.AddLabel(8, "Valor");
    right.Left = 50;  // column 5, 6 columns wide: "abc" ends in column 10
    right.Width = 60;
    right.Alignment = TkpxAlignment::Right;
    right.SetCaption("abc");
    TkpxLabel& left = layout.AddLabel(8, "Nome");
    left.Left = 120;  // column 12
    left.Width = 40;
    left.SetCaption("xyzwvut");
    report.RepPrintSection(8);
    EXPECT_EQ(RenderText(report), "        abc xyzw\n");
}

TEST(TextRenderer, HorizontalUnitBelowOneIsRefused) {
    TkpxLayout layout;
    EXPECT_THROW(layout.SetHorizontalUnit(0), Exception);
    EXPECT_EQ(layout.HorizontalUnit(), 1);
}

TEST(TextRenderer, ObjectShownByASecondSectionPrintsThereAtItsPosition) {
    TkpxReport report(10);
    TkpxLayout& layout = report.Layout();
    layout.AddSection(8, 1);
    layout.AddSection(10, 1);
    TkpxLabel& codigo = layout.AddLabel(8, "Codigo");
    codigo.Left = 2;
    codigo.Width = 4;
    TkpxLabel& observacao = layout.AddLabel(10, "Observacao");
    observacao.Left = 8;
    observacao.Width = 10;
    observacao.SetCaption("nota");
    layout.ShowInSection(10, "codigo");
    EXPECT_THROW(layout.ShowInSection(10, "Codigo"), Exception);
    EXPECT_THROW(layout.ShowInSection(10, "Nada"), Exception);
    EXPECT_THROW(layout.ShowInSection(9, "Codigo"), Exception);
    codigo.SetCaption("0001");
    report.RepPrintSection(10);
    report.RepPrintSection(8);
    EXPECT_EQ(RenderText(report), "  0001  nota\n  0001\n");
}

// Stored text with control characters: a TAB prints as a blank, any other control character as
// "?"; a memo still breaks at its line ends. Nothing reaches the terminal that could move the
// cursor or send it a command, in the pages or in the messages.
TEST(TextRenderer, ControlCharactersOfStoredTextPrintAsQuestionMarks) {
    const std::string comandos = std::string("a\tb\nc\x1b[2J") + '\0' + "d\x7f\xc2\x9b" + "e\r";
    TkpxReport report(10);
    TkpxLayout& layout = report.Layout();
    layout.AddSection(8, 4);
    TkpxLabel& rotulo = layout.AddLabel(8, "Nome");
    rotulo.Width = 20;
    rotulo.SetLiteralCaption(comandos);
    TkpxMemo& memo = layout.AddMemo(8, "Detalhe");
    memo.Top = 1;
    memo.Width = 20;
    memo.SetLiteralCaption("um\tdois\r\ntr\x1bs");
    TkpxGrafico& grafico = layout.AddChart(8, "Gráfico1", 1);
    grafico.Top = 3;
    grafico.Chart().GetSeries(0).Add(1, "F\x1b]0;x\x07");
    report.RepPrintSection(8);
    report.MsgMensagem(1, "aviso\n\x1b[31m");
    EXPECT_EQ(RenderText(report), "a b?c?[2J?d??e?\n"
                                  "um dois\n"
                                  "tr?s\n"
                                  "F?]0;x? " + std::string(kBarWidth, '#') + " 1\n"
                                  "\n");
    EXPECT_EQ(TextMessages(report), "Mensagem\nAviso: aviso??[31m\n");
}

// Text that reaches the writer as bytes that are not UTF-8 (from a plug-in or a data module,
// not read from the database): each byte that begins no valid sequence prints as one "?", and
// the characters after it stay, so the objects after it keep their columns.
TEST(TextRenderer, EachByteThatIsNotUtf8PrintsAsOneQuestionMark) {
    TkpxReport report(10);
    TkpxLayout& layout = report.Layout();
    layout.AddSection(8, 1);
    TkpxLabel& contato = layout.AddLabel(8, "Contato");
    contato.Width = 10;
    contato.SetLiteralCaption("bad\xFF\xFEutf");
    TkpxLabel& empresa = layout.AddLabel(8, "Empresa");
    empresa.Left = 10;
    empresa.Width = 16;
    empresa.SetLiteralCaption("trunc\xC3 - Matriz");
    TkpxLabel& outra = layout.AddLabel(8, "Outra");
    outra.Left = 26;
    outra.Width = 12;
    outra.Alignment = TkpxAlignment::Right;
    outra.SetLiteralCaption("over\xC0\x9Blong");
    report.RepPrintSection(8);
    report.MsgMensagem(1, "Jos\xE9 \xE2\x82 \xED\xA0\x80.");
    EXPECT_EQ(RenderText(report), "bad??utf  trunc? - Matriz   over??long\n");
    EXPECT_EQ(TextMessages(report), "Mensagem\nAviso: Jos? ?? ???.\n");
}
