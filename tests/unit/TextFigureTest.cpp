// What reads as a figure in the text output (an exponent may end it); how one too wide for its
// object prints is tested with the text writer.

#include <gtest/gtest.h>

#include "host/TextFigure.h"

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
