// Figures in the text output: what reads as one (an exponent may end it), and that one too wide
// for its object fills it with "#" instead of being cut into another.

#include <gtest/gtest.h>

#include "host/TextFigure.h"
#include "host/TextRenderer.h"
#include "platform/report/Kpxclass.h"

TEST(TextFigure, WhatReadsAsAFigure) {
    const std::vector<std::pair<std::string, bool>> casos = {
        {"98.765.440.646,27", true},
        {"-2147483648", true},
        {"+12", true},
        {"(1.234,56)", true},
        {"(1.234,56", true},  // the ")" of a negative balance in an object of its own
        {"1.234,56-", true},
        {"12,5%", true},
        {"152:30", true},
        {"-0:45", true},
        {"1.01.002", true},
        {"   1.150,00", true},  // blanks at either end are no part of it
        {"7654321  ", true},
        {"0", true},
        {"", false},
        {"   ", false},
        {"-", false},  // no digit
        {"(", false},
        {"%", false},
        {"--.--", false},
        {"1 234", false},  // a blank inside
        {"(11) 3222-1100", false},
        {"0001 - ", false},
        {"31/03/2025", false},
        {"32.839.455/0003-38", false},
        {"CNPJ: 32.839.455/0003-38", false},
        {"R$ 1.234,56", false},
        {"1.234,56 D", false},
        {"1e10", true},  // an exponent ends the figure
        {"1,2345678E16", true},
        {"1,23456E-7", true},
        {"-1,5e+10", true},
        {"E16", false},
        {"-E16", false},
        {"12E", false},
        {"12E-", false},
        {"1E5x", false},
        {"1E2E3", false},
        {"1E 5", false},
        {"12\u00A034", false},  // a no-break blank is no digit, sign or separator
        {"\uFF11\uFF12", false},  // fullwidth digits
        {"Folha 12", false},
    };
    for (size_t caso = 0; caso < casos.size(); ++caso)
        EXPECT_EQ(IsFigure(casos[caso].first), casos[caso].second) << "caso " << caso;
}

// Objects of 6 columns. A figure that fits prints as it is, aligned, and one that fits only
// without its blanks at either end prints without them; one that does not shows "#" across the
// object's width, whatever its alignment; a name too wide is cut as before, and so
// is a text of digits and letters.
TEST(TextFigure, FigureTooWideFillsItsObjectWithHashes) {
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
    for (const auto& [texto, alinhamento, linha] : casos) {
        TkpxReport report(10);
        TkpxLayout& layout = report.Layout();
        layout.AddSection(8, 1);
        TkpxLabel& antes = layout.AddLabel(8, "Antes");
        antes.Width = 1;
        antes.SetLiteralCaption("|");
        TkpxLabel& valor = layout.AddLabel(8, "Valor");
        valor.Left = 1;
        valor.Width = 6;
        valor.Alignment = alinhamento;
        valor.SetLiteralCaption(texto);
        TkpxLabel& depois = layout.AddLabel(8, "Depois");
        depois.Left = 7;
        depois.Width = 1;
        depois.SetLiteralCaption("|");
        report.RepPrintSection(8);
        EXPECT_EQ(RenderText(report), linha + "\n") << texto;
    }
}
