// Laying printed sections out as text: objects placed in layout units finer than a text column.

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "host/ChartText.h"
#include "host/TextCells.h"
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

namespace {

// The line a text prints on between two "|" of one column each, in an object `width` columns
// wide.
std::string framed(const std::string& text, int width, TkpxAlignment alignment) {
    TkpxReport report(10);
    TkpxLayout& layout = report.Layout();
    layout.AddSection(8, 1);
    TkpxLabel& before = layout.AddLabel(8, "Antes");
    before.Width = 1;
    before.SetLiteralCaption("|");
    TkpxLabel& value = layout.AddLabel(8, "Valor");
    value.Left = 1;
    value.Width = width;
    value.Alignment = alignment;
    value.SetLiteralCaption(text);
    TkpxLabel& after = layout.AddLabel(8, "Depois");
    after.Left = 1 + width;
    after.Width = 1;
    after.SetLiteralCaption("|");
    report.RepPrintSection(8);
    return RenderText(report);
}

}  // namespace

// Objects of 6 columns. A figure that fits prints as it is, aligned, and one that fits only
// without its blanks at either end prints without them; one that does not shows "#" across the
// object's width, whatever its alignment; a name too wide is cut as before, and so
// is a text of digits and letters.
TEST(TextRenderer, AFigureTooWideFillsItsObjectWithHashes) {
    const std::vector<std::tuple<std::string, TkpxAlignment, std::string>> casos = {
        {"1.234", TkpxAlignment::Right, "| 1.234|"},
        {"12.345", TkpxAlignment::Right, "|12.345|"},
        {"123.456", TkpxAlignment::Right, "|######|"},
        {"98.765.440.646,27", TkpxAlignment::Left, "|######|"},
        {"(1.234,56", TkpxAlignment::Right, "|######|"},
        {"-2147483648", TkpxAlignment::Left, "|######|"},
        {"  1.234", TkpxAlignment::Right, "| 1.234|"},  // the padding goes, the figure stays whole
        {"   1.01.002", TkpxAlignment::Left, "|######|"},
        {" 12.345 ", TkpxAlignment::Left, "|12.345|"},
        {"1,2345678E16", TkpxAlignment::Right, "|######|"},
        {"1,23456E-7", TkpxAlignment::Left, "|######|"},
        {"1E20", TkpxAlignment::Right, "|  1E20|"},
        {" 1,5E-10", TkpxAlignment::Right, "|######|"},
        {"Contábil Geral", TkpxAlignment::Left, "|Contáb|"},
        {"Lote 123456", TkpxAlignment::Left, "|Lote 1|"},
    };
    for (const auto& [texto, alinhamento, linha] : casos) EXPECT_EQ(framed(texto, 6, alinhamento), linha + "\n") << texto;
}

// A field is measured in the columns a terminal gives its text, composed: a combining mark or a
// zero-width character takes none, an East Asian wide or full-width character two. A cut keeps a
// character whole with its marks, and a wide character that the field's last column would split
// leaves a blank there.
TEST(TextRenderer, FieldsAreMeasuredAndCutInColumns) {
    const std::vector<std::tuple<std::string, int, TkpxAlignment, std::string>> cases = {
        {"Conceic\u0327a\u0303o", 9, TkpxAlignment::Left, "|Conceição|"},  // composed
        {"Jose\u0301 Silva", 6, TkpxAlignment::Right, "|José S|"},
        {"aq\u0301z", 2, TkpxAlignment::Left, "|aq\u0301|"},  // no letter q with acute: the mark stays
        {"a\u200Bb", 2, TkpxAlignment::Left, "|a\u200Bb|"},
        {"\u0301a", 3, TkpxAlignment::Left, "| \u0301a |"},  // a mark with no letter before it, on a blank
        {"山田", 6, TkpxAlignment::Right, "|  山田|"},
        {"山田太郎", 5, TkpxAlignment::Left, "|山田 |"},
        {"\uFF21\uFF22\uFF23", 5, TkpxAlignment::Right, "|ＡＢ |"},
        {"山田", 1, TkpxAlignment::Left, "| |"},
    };
    for (const auto& [text, width, alignment, line] : cases)
        EXPECT_EQ(framed(text, width, alignment), line + "\n") << text;
}

// An object written over part of a wide character leaves a blank in its other column, so the
// columns after it stay where they are.
TEST(TextRenderer, AnObjectOverHalfAWideCharacterLeavesABlank) {
    TkpxReport report(10);
    TkpxLayout& layout = report.Layout();
    layout.AddSection(8, 1);
    TkpxLabel& name = layout.AddLabel(8, "Nome");
    name.Width = 6;
    name.SetLiteralCaption("山田太");
    TkpxLabel& mark = layout.AddLabel(8, "Marca");
    mark.Left = 3;
    mark.Width = 1;
    mark.SetLiteralCaption("x");
    report.RepPrintSection(8);
    EXPECT_EQ(RenderText(report), "山 x太\n");
}

// The characters that turn the text after them around (bidi embeddings, overrides and isolates),
// break a line (the line and paragraph separators) or are no characters (U+FFFE, U+FFFF) print
// as "?", in the pages and in the messages, each in one column.
TEST(TextRenderer, BidiControlsAndSeparatorsPrintAsQuestionMarks) {
    const std::string hidden = "\u202A\u202B\u202C\u202D\u202E\u2066\u2067\u2068\u2069\u2028\u2029\uFFFE\uFFFF";
    EXPECT_EQ(framed("\u202EMarcia", 7, TkpxAlignment::Left), "|?Marcia|\n");
    EXPECT_EQ(framed(hidden, 14, TkpxAlignment::Right), "| ?????????????|\n");
    TkpxReport report(10);
    report.MsgMensagem(1, "a" + hidden + "b");
    EXPECT_EQ(TextMessages(report), "Mensagem\nAviso: a?????????????b\n");
    EXPECT_EQ(ShownText("\u2067x\u2069\t"), "?x? ");
}
