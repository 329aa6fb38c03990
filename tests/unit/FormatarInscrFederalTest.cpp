// Federal registration numbers as the listings show them.

#include <gtest/gtest.h>

#include "platform/util/Wvbfuncoes_u.h"

using Wvbfuncoes_u::FormatarInscrFederal;
using Wvbfuncoes_u::TnTipoInscrFederal;

// Each case gives a kind, the stored text, whether the kind's name is put in front, and the text
// expected. The kind's mask is applied when the digits, with blanks and separators ignored, number
// exactly what that kind takes. Otherwise the stored text is shown trimmed. So eleven CPF digits
// given as a CNPJ, or fourteen CNPJ digits given as a CEI, come back unformatted.
TEST(FormatarInscrFederal, MasksTheDigitsOfEachKindOrShowsTheTextTrimmed) {
    struct Caso {
        TnTipoInscrFederal tipo;
        std::string texto;
        bool comTipo;
        std::string esperado;
    };
    // Dots, slashes, dashes and blanks in the input do not count as digits. So "11222333000181", "
    // 11.222.333/0001-81 " and "11 222 333 0001 81" all give the same CNPJ mask.
    const std::vector<Caso> casos = {
        {TnTipoInscrFederal::tifCNPJ, "11222333000181", false, "11.222.333/0001-81"},
        {TnTipoInscrFederal::tifCNPJ, " 11.222.333/0001-81 ", false, "11.222.333/0001-81"},
        {TnTipoInscrFederal::tifCNPJ, "11 222 333 0001 81", true, "CNPJ: 11.222.333/0001-81"},
        {TnTipoInscrFederal::tifCPF, "12345678909", false, "123.456.789-09"},
        {TnTipoInscrFederal::tifCPF, "123.456.789-09", true, "CPF: 123.456.789-09"},
        {TnTipoInscrFederal::tifCEI, "123456789012", false, "12.345.67890/12"},
        {TnTipoInscrFederal::tifCEI, "12.345.67890/12", true, "CEI: 12.345.67890/12"},
        // Digits that do not make the kind: the text as stored, trimmed.
        {TnTipoInscrFederal::tifCNPJ, "12345678909", false, "12345678909"},
        {TnTipoInscrFederal::tifCPF, "  987.654-3  ", false, "987.654-3"},
        {TnTipoInscrFederal::tifCPF, "  987.654-3  ", true, "CPF: 987.654-3"},
        {TnTipoInscrFederal::tifCEI, "11222333000181", false, "11222333000181"},
        {TnTipoInscrFederal::tifCNPJ, "", false, ""},
        // A kind not known names nothing and formats nothing.
        {TnTipoInscrFederal::tifDesconhecido, " 11222333000181 ", false, "11222333000181"},
        {TnTipoInscrFederal::tifDesconhecido, "11222333000181", true, "11222333000181"},
    };
    for (const Caso& caso : casos) {
        // The kind goes in through a local copy that is compared with the case afterwards. The
        // call must leave the kind it is given unchanged. The third argument, 1, is the same in
        // every case.
        TnTipoInscrFederal tipo = caso.tipo;
        EXPECT_EQ(FormatarInscrFederal(tipo, caso.texto, 1, caso.comTipo), caso.esperado) << caso.texto;
        EXPECT_EQ(tipo, caso.tipo);
    }
}
