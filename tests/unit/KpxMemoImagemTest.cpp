// Memos and images of the layout: lines of a memo, image formats read from their headers,
// heights in layout units.

#include <gtest/gtest.h>

#include "platform/report/KpxQuebraLinhas.h"
#include "platform/report/Kpxclass.h"

using Linhas = std::vector<std::string>;

// Text is split at every CRLF, LF or CR, then each paragraph is wrapped at blanks to the width
// counted in display columns. A word longer than the width is cut into pieces of that width. A
// zero width leaves the text whole.
TEST(QuebrarLinhas, WrapsAtBlanksInColumnsKeepsBreaksAndCutsLongWords) {
    struct Caso {
        std::string texto;
        int largura;
        Linhas linhas;
    };
    // "ação é" fits six columns though it takes more bytes. Five columns hold two wide characters,
    // so "山田太郎" splits in two. At width 1, each wide character still gets its own line. Combining
    // marks add nothing, so "José" in decomposed form fits four columns.
    const std::vector<Caso> casos = {
        {"", 10, {""}},
        {"curto", 10, {"curto"}},
        {"uma linha que passa", 10, {"uma linha", "que passa"}},
        {"ação é útil", 6, {"ação é", "útil"}},                    // characters, not bytes
        {"a\r\nb\nc\rd", 10, {"a", "b", "c", "d"}},
        {"a\n\nb\n", 10, {"a", "", "b"}},                            // empty paragraph kept, final break adds none
        {"palavralonga x", 4, {"pala", "vral", "onga", "x"}},
        {"x", 0, {"x"}},
        {"山田太郎 山田", 5, {"山田", "太郎", "山田"}},  // columns: a wide character takes two
        {"山田", 1, {"山", "田"}},
        {"Jose\u0301 Conceic\u0327a\u0303o", 4, {"Jose\u0301", "Conc", "eic\u0327a\u0303", "o"}},  // marks take none
        {"\u202Eab", 2, {"\u202Ea", "b"}}};  // shown as "?", in one column
    for (const Caso& caso : casos) EXPECT_EQ(QuebrarLinhas(caso.texto, caso.largura), caso.linhas) << caso.texto;
}

TEST(TnImagem, FormatAndSizeFromTheHeader) {
    // The explicit lengths keep the embedded zero bytes, where a plain C string would end.
    const std::string png("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\0\x40\0\0\x01\x02", 24);
    const std::string gif("GIF89a\x20\x00\x10\x00", 10);
    std::string bmp(26, '\0');
    bmp[0] = 'B', bmp[1] = 'M', bmp[18] = 3, bmp[22] = static_cast<char>(0xFE), bmp[23] = bmp[24] = bmp[25] = static_cast<char>(0xFF);
    const std::string jpeg("\xFF\xD8\xFF\xE0\x00\x04\x00\x00\xFF\xC0\x00\x11\x08\x00\x30\x00\x50", 17);
    struct Caso {
        std::string bytes;
        std::string formato;
        int largura, altura;
    };
    for (const Caso& caso : {Caso{png, "PNG", 64, 258}, Caso{gif, "GIF", 32, 16}, Caso{bmp, "BMP", 3, 2},
                             Caso{jpeg, "JPEG", 80, 48}}) {
        // Reconhecer reads the format name and the pixel size from each header and keeps every
        // byte it was given.
        const auto imagem = TnImagem::Reconhecer(caso.bytes);
        ASSERT_TRUE(imagem) << caso.formato;
        EXPECT_EQ(imagem->Formato, caso.formato);
        EXPECT_EQ(imagem->Largura, caso.largura);
        EXPECT_EQ(imagem->Altura, caso.altura);
        EXPECT_EQ(imagem->Bytes.size(), caso.bytes.size());
    }
    // Empty input, plain text, a PNG header cut short, a bare GIF signature, a short JPEG segment
    // and 24 zero bytes give no image.
    for (const std::string& nada : {std::string(), std::string("sem imagem"), png.substr(0, 20), std::string("GIF89a"),
                                    std::string("\xFF\xD8\xFF\xE0\x00\x01", 6), std::string(24, '\0')})
        EXPECT_FALSE(TnImagem::Reconhecer(nada)) << nada.size();
}

// The placeholder stays empty until an image is set. It then shows the object's name with the
// format and the width by height. Setting null removes the image.
TEST(TkqdImage, PlaceholderAndClearing) {
    TkpxLayout layout;
    layout.AddSection(8, 1);
    TkqdImage& image = layout.AddImage(8, "Logo");
    EXPECT_EQ(image.Placeholder(), "");
    const auto gif = TnImagem::Reconhecer(std::string("GIF87a\x02\x00\x03\x00", 10));
    image.SetImage(&*gif);
    EXPECT_EQ(image.Placeholder(), "[Logo: GIF 2x3]");
    image.SetImage(nullptr);
    EXPECT_FALSE(image.Image());
}

// Three lines read back as 48 units, so a line is 16 units. Units are rounded up to whole lines,
// with at least one line: 17 gives 2, while 12, 0 and -20 give 1. 2147483647 gives 134217728
// without overflowing. HeightUnits returns the units last set, not lines times 16.
TEST(TkpxSection, HeightUnitsTakeWholeLines) {
    TkpxSection section(8, 3);
    EXPECT_EQ(section.HeightUnits(), 48);
    for (const auto& [unidades, linhas] : std::vector<std::pair<int, int>>{{16, 1}, {12, 1}, {17, 2}, {32, 2}, {0, 1}, {-20, 1}, {2147483647, 134217728}}) {
        section.SetHeightUnits(unidades);
        EXPECT_EQ(section.Height, linhas) << unidades;
        EXPECT_EQ(section.HeightUnits(), unidades);
    }
}

// A memo's section grows; the part that does not fit goes on after the next page header, and
// the section's events fire once, before its first part and after its last.
TEST(KpxMemo, SectionGrowsAndContinuesAfterTheHeader) {
    TkpxReport report(4);
    report.Layout().AddSection(1, 1);
    report.Layout().AddSection(8, 1);
    TkpxMemo& memo = report.Layout().AddMemo(8, "Memo");
    memo.Width = 10;
    report.Layout().AddLabel(8, "Fixo").SetCaption("x");
    // At width 10 the caption wraps into five lines: "um dois", "três", "quatro", "cinco seis" and
    // "sete oito". On page 1 the header leaves room for three, so the last two follow the header
    // of page 2. That second part starts at FirstLine 3.
    memo.SetCaption("um dois três quatro cinco seis sete oito");
    std::vector<std::string> eventos;
    report.OnBeforeSection = [&](TObject*, int s) { eventos.push_back("antes " + IntToStr(s)); };
    report.OnAfterSection = [&](TObject*, int s) { eventos.push_back("depois " + IntToStr(s)); };
    report.RepPrintSection(8);
    std::vector<std::string> partes;
    for (const TkpxEvent& evento : report.Events())
        if (const auto* secao = std::get_if<TkpxSectionPrinted>(&evento); secao && secao->Section == 8) {
            std::string legendas;
            // Captions are concatenated as name=text; pairs. The fixed label shows only in the
            // first part.
            for (const auto& [nome, texto] : secao->Captions) legendas += nome + "=" + texto + ";";
            partes.push_back(IntToStr(secao->Page) + " " + IntToStr(secao->FirstLine) + "+" + IntToStr(secao->Lines) + " " +
                             legendas);
        }
    EXPECT_EQ(partes, (std::vector<std::string>{"1 0+3 Memo=um dois\ntrês\nquatro;Fixo=x;",
                                                "2 3+2 Memo=cinco seis\nsete oito;"}));
    // The header that opens page 1 fires its events before the section's own "antes". The header
    // that opens page 2 fires inside the section's events, so "depois 8" comes last.
    EXPECT_EQ(eventos, (std::vector<std::string>{"antes 1", "depois 1", "antes 8", "antes 1", "depois 1", "depois 8"}));
}

// The flag is true before anything prints and again once a page end is set. It is false while a
// page with output is open.
TEST(KpxReport, PageEndPendingFlag) {
    TkpxReport report(10);
    report.Layout().AddSection(8, 1);
    EXPECT_TRUE(report.PaginaFinalPendente());  // nothing printed: the first page is still to start
    report.RepPrintSection(8);
    EXPECT_FALSE(report.PaginaFinalPendente());
    report.SetCSLIsPageEnd(true);
    EXPECT_TRUE(report.PaginaFinalPendente());
}
