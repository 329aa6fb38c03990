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
