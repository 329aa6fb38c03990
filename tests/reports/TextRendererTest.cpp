// Laying printed sections out as text: objects placed in layout units finer than a text column.

#include <gtest/gtest.h>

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
