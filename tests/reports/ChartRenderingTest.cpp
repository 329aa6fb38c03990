// A printed chart as text, as transcript and as an SVG picture (parsed with libxml2), and the
// pictures `vlum print --charts` writes only when the run succeeds.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "RunVlum.h"
#include "SvgPicture.h"
#include "host/ChartPictures.h"
#include "host/ChartSvg.h"
#include "host/ChartText.h"
#include "host/TextRenderer.h"
#include "host/TranscriptRenderer.h"
#include "tests/support/TestDatabase.h"

namespace fs = std::filesystem;

namespace {

// Builds a snapshot with one series named "0" holding the given points, a title and two legend
// lines; estilo is the text style, 1 unless given.
TkpxChartSnapshot grafico(std::vector<TkpxChartPoint> pontos, int estilo = 1) {
    TkpxChartSnapshot shot;
    shot.Name = "Gráfico1";
    shot.Title = "Título";
    shot.Legend = {"Demonstrativo", "Segunda linha"};
    shot.TextStyle = estilo;
    shot.Series.push_back({"0", std::move(pontos)});
    return shot;
}

}  // namespace

TEST(ChartRendering, TextDrawsABarInProportionToTheLargestValue) {
    // The largest value, 40, gets a full bar, and 10 gets a quarter of it, ten marks padded with
    // blanks to the same width. Zero and negative values draw no marks. Labels are padded to the
    // widest one, and "Ação" counts as four characters, not by its bytes.
    const std::vector<std::string> linhas =
        ChartTextLines(grafico({{40, "Sim", "40"}, {10, "Não", "10"}, {0, "Zero", "0"}, {-3, "Ação", "-3"}}));
    const std::string barra(kBarWidth, '#');
    EXPECT_EQ(linhas, (std::vector<std::string>{
                          "Título",
                          "Demonstrativo",
                          "Segunda linha",
                          "40 Sim  " + barra + " 40",
                          "10 Não  " + std::string(10, '#') + std::string(kBarWidth - 10, ' ') + " 10",
                          "0 Zero  " + std::string(kBarWidth, ' ') + " 0",
                          "-3 Ação " + std::string(kBarWidth, ' ') + " -3",
                      }));
    // Text style 0: the label alone.
    EXPECT_EQ(ChartTextLines(grafico({{5, "Sim", "5"}}, 0)).back(), "Sim " + barra + " 5");
}

TEST(ChartRendering, TextPutsTheChartInPlaceOfItsObject) {
    TkpxReport report(60);
    TkpxLayout& layout = report.Layout();
    layout.AddSection(8, 3);
    TkpxLabel& antes = layout.AddLabel(8, "antes");
    antes.SetCaption("antes");
    antes.Width = 10;
    TkpxGrafico& objeto = layout.AddChart(8, "Gráfico1", 1);
    // The chart's lines are indented by its Left of 2 and drawn in place of the object, between
    // the two labels.
    objeto.Top = 1;
    objeto.Left = 2;
    TkpxLabel& depois = layout.AddLabel(8, "depois");
    depois.SetCaption("depois");
    depois.Top = 2;
    depois.Width = 10;
    objeto.Chart().Legend.AddTitleLine("Legenda");
    objeto.Chart().GetSeries(0).Add(2, "Um");
    report.RepPrintSection(8);
    EXPECT_EQ(RenderText(report), "antes\n  Legenda\n  Um " + std::string(kBarWidth, '#') + " 2\n\ndepois\n");
}

TEST(ChartRendering, TranscriptGivesTheChartAsData) {
    TkpxReport report(60);
    report.Layout().AddSection(8, 1);
    TChart& chart = report.Layout().AddChart(8, "Gráfico1", 1).Chart();
    chart.Title = "Título";
    chart.Legend.AddTitleLine("R$");
    chart.Legend.SetTextStyle(1);
    // With this value format, the point texts become "1.500,25" and "3,00", using the separators
    // the test expects.
    chart.GetSeries(0).ValueFormat = "#,##0.00";
    chart.GetSeries(0).Add(1500.25, "Fiscal");
    // Both points with the same label are kept in the data.
    chart.GetSeries(0).Add(3, "Fiscal");
    report.RepPrintSection(8);
    const auto linha = nlohmann::json::parse(RenderTranscript(report));
    EXPECT_EQ(linha.at("charts").at("Gráfico1"), nlohmann::json::parse(R"({"title":"Título","legend":["R$"],"textStyle":1,
        "series":[{"format":"#,##0.00","points":[{"value":1500.25,"label":"Fiscal","text":"1.500,25"},
                                                 {"value":3,"label":"Fiscal","text":"3,00"}]}]})"));
    // A whole value stays a JSON integer rather than becoming 3.0.
    EXPECT_TRUE(linha.at("charts").at("Gráfico1").at("series")[0].at("points")[1].at("value").is_number_integer());
}

TEST(ChartRendering, PictureHasTheSectionsTextsThenABarPerPointInProportionWithLabelAndValue) {
    const std::vector<TkpxChartPoint> pontos = {
        {134, "Sim & <mais>", "134"}, {39, "Não Possuí Movimento", "39"}, {0, "Zero \"aspas\"", "0"}, {-2, "Menos", "-2"}};
    const TkpxPairs legendas = {{"titulo", "Demonstrativo de Tarefas - Período: 01/03/2025 a 31/03/2025"},
                                {"vazia", ""},
                                {"memo", "Primeira linha\nSegunda & última"}};
    const SvgPicture figura = ReadSvg(ChartSvg(grafico(pontos), legendas));
    ExpectReadable(figura);
    std::vector<std::string> textos;
    for (const SvgElement& texto : figura.OfKind("texto")) textos.push_back(texto.text);
    EXPECT_EQ(textos, (std::vector<std::string>{"Demonstrativo de Tarefas - Período: 01/03/2025 a 31/03/2025",
                                                "Primeira linha", "Segunda & última"}));
    EXPECT_EQ(figura.elements.at(3).kind, "titulo");  // after the section's texts
    EXPECT_EQ(figura.OfKind("titulo").at(0).text, "Título");
    ASSERT_EQ(figura.OfKind("legenda").size(), 2u);
    EXPECT_EQ(figura.OfKind("legenda")[1].text, "Segunda linha");
    const std::vector<SvgElement> barras = figura.OfKind("barra");
    const std::vector<SvgElement> rotulos = figura.OfKind("rotulo");
    const std::vector<SvgElement> valores = figura.OfKind("valor");
    ASSERT_EQ(barras.size(), pontos.size());
    ASSERT_EQ(rotulos.size(), pontos.size());
    ASSERT_EQ(valores.size(), pontos.size());
    for (size_t i = 0; i < pontos.size(); ++i) {
        EXPECT_EQ(barras[i].name, "rect");
        EXPECT_EQ(rotulos[i].text, pontos[i].Label);
        EXPECT_EQ(valores[i].text, pontos[i].Text);
        // Widths scale by the largest value, 134; the negative value is drawn with zero width.
        const double esperada = std::max(pontos[i].Value, 0.0) / 134 * barras[0].width;
        EXPECT_NEAR(barras[i].width, esperada, 0.5) << pontos[i].Label;
        // Each value's text starts at or to the right of its bar's end.
        EXPECT_GE(valores[i].x, barras[i].x + barras[i].width);
    }
    // The bar of the largest value takes the full width, kSvgBarWidth.
    EXPECT_NEAR(barras[0].width, kSvgBarWidth, 0.5);
}

TEST(ChartRendering, PictureOfZerosOrOfNoPointsIsStillValid) {
    const SvgPicture zeros = ReadSvg(ChartSvg(grafico({{0, "A", "0"}, {0, "B", "0"}}), {}));
    // With every value zero, each bar has zero width and the picture still parses.
    for (const SvgElement& barra : zeros.OfKind("barra")) EXPECT_EQ(barra.width, 0);
    EXPECT_EQ(zeros.OfKind("barra").size(), 2u);
    const SvgPicture vazio = ReadSvg(ChartSvg(grafico({}), {}));
    EXPECT_TRUE(vazio.OfKind("barra").empty());
    // Without points there are no bars, but both legend lines remain.
    EXPECT_EQ(vazio.OfKind("legenda").size(), 2u);
}

// Text that reaches the picture as bytes that are not UTF-8 (from a plug-in or a data module,
// not read from the database): each byte that begins no valid sequence becomes U+FFFD, counted
// as a character of its own for the room it takes, and what XML does not admit (U+FFFF) is left
// out, so that the picture stays well-formed.
TEST(ChartRendering, PictureOfTextThatIsNotUtf8IsWellFormed) {
    TkpxChartSnapshot shot = grafico({{3, "bad\xFF\xFEutf", "3"}, {1, "over\xC0\x9Blong", "1\xEF\xBF\xBF"}});
    shot.Title = "Jos\xE9";
    std::string larga;
    // Eighty overlong two-byte sequences: neither byte begins a valid sequence, so each byte
    // becomes U+FFFD and the legend reads 160 replacement characters.
    for (int i = 0; i < 80; ++i) larga += "\xC0\x9B";
    shot.Legend = {larga};
    // The company text breaks off a two-byte sequence before the blank, which gives one U+FFFD.
    const SvgPicture figura = ReadSvg(ChartSvg(shot, {{"empresa", "trunc\xC3 - Matriz"}}));
    ExpectReadable(figura);
    const std::string fffd = "\xEF\xBF\xBD";
    EXPECT_EQ(figura.OfKind("texto").at(0).text, "trunc" + fffd + " - Matriz");
    EXPECT_EQ(figura.OfKind("titulo").at(0).text, "Jos" + fffd);
    std::string substitutos;
    for (int i = 0; i < 160; ++i) substitutos += fffd;
    EXPECT_EQ(figura.OfKind("legenda").at(0).text, substitutos);
    ASSERT_EQ(figura.OfKind("rotulo").size(), 2u);
    EXPECT_EQ(figura.OfKind("rotulo")[0].text, "bad" + fffd + fffd + "utf");
    EXPECT_EQ(figura.OfKind("rotulo")[1].text, "over" + fffd + fffd + "long");
    // The value's trailing U+FFFF is left out, which leaves "1".
    EXPECT_EQ(figura.OfKind("valor")[1].text, "1");
}

// The labels are padded to the columns the text output gives them, so the bars start in one
// column whatever the labels' characters.
TEST(ChartRendering, TextPadsLabelsToTheirColumns) {
    const std::vector<std::string> linhas =
        ChartTextLines(grafico({{2, "山田", "2"}, {1, "Jose\u0301", "1"}, {1, "\U0001F44D\U0001F3FD", "1"}}, 0));
    // A value of 1 against the largest value, 2, fills half the bar.
    const std::string metade = std::string(kBarWidth / 2, '#') + std::string(kBarWidth / 2, ' ');
    // "山田" takes four columns, as does "Jose" with its combining accent, so both get one blank.
    // The thumb with its skin tone takes two columns and gets three blanks.
    EXPECT_EQ(linhas.at(3), "山田 " + std::string(kBarWidth, '#') + " 2");
    EXPECT_EQ(linhas.at(4), "Jose\u0301 " + metade + " 1");
    EXPECT_EQ(linhas.at(5), "\U0001F44D\U0001F3FD   " + metade + " 1");  // a thumb with a skin tone: two columns
}

// A picture leaves out the characters hidden from a reader: bidi controls and marks, line and
// paragraph separators, C1 controls, non-characters.
TEST(ChartRendering, PictureLeavesOutTheCharactersHiddenFromAReader) {
    TkpxChartSnapshot shot =
        grafico({{3, "\u202EMarcia\u2028\u200E", "3"}, {1, "Ana\u2066\u2069\u0085\u200F\U0001FFFE", "1\u2029"}});
    shot.Title = "T\u202At\u202C\u00A0x\u061C\uFDD0";
    const SvgPicture figura = ReadSvg(ChartSvg(shot, {{"empresa", "Alfa\u2067\tLtda"}}));
    // The isolate control is left out, while the tab stays.
    EXPECT_EQ(figura.OfKind("texto").at(0).text, "Alfa\tLtda");
    // The embedding controls, the Arabic letter mark and the non-character are left out; the
    // no-break space stays.
    EXPECT_EQ(figura.OfKind("titulo").at(0).text, "Tt\u00A0x");
    ASSERT_EQ(figura.OfKind("rotulo").size(), 2u);
    // The override, the line separator and the mark around the name are all left out.
    EXPECT_EQ(figura.OfKind("rotulo")[0].text, "Marcia");
    EXPECT_EQ(figura.OfKind("rotulo")[1].text, "Ana");
    // The paragraph separator after the value is left out as well.
    EXPECT_EQ(figura.OfKind("valor")[1].text, "1");
}

TEST(ChartRendering, PicturesAreWrittenOnlyWhenCommitted) {
    TemporaryDirectory directory;
    std::ostringstream texto;
    TextWriter escritor(texto);
    TkpxReport report(60);
    report.SetName("Definicao");
    report.Layout().AddSection(8, 1);
    report.Layout().AddChart(8, "Gráfico1", 1).Chart().GetSeries(0).Add(1, "Um");
    {
        // The sink passes the sections on to the text writer and holds the pictures until Commit.
        ChartPictures figuras(escritor, directory.Path(), "Definicao", DatabaseFiles());
        report.SetPrintSink(&figuras);
        report.RepPrintSection(8);
        report.RepPrintSection(8);
        EXPECT_TRUE(fs::is_empty(directory.Path()));  // a run that ends here leaves nothing
        // Commit writes one picture per printed chart, numbered from 1 after the given name, so
        // two printed sections give "-1" and "-2".
        figuras.Commit();
    }
    EXPECT_TRUE(fs::exists(directory / "Definicao-1.svg"));
    EXPECT_TRUE(fs::exists(directory / "Definicao-2.svg"));
    EXPECT_NE(texto.str().find("Um"), std::string::npos);  // the writer had the sections too
    // A directory that does not exist fails when the sink is built, not when it commits.
    EXPECT_THROW(ChartPictures(escritor, directory / "nenhum", "Definicao", DatabaseFiles()), Exception);
}

TEST(ChartRendering, PrintWritesAPicturePerChartOnlyWhenTheRunSucceeds) {
    TestDatabase database("tarefas.sql");
    TemporaryDirectory directory;
    Outcome outcome = vlum("print vLumOGTarefaConcluida --db " + database.Path() +
                           " -p pDataIni=01/03/2025 -p pDataFim=31/03/2025 --charts " + directory.Path());
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_FALSE(ReadSvg(ReadFile(directory / "vLumOGTarefaConcluida-1.svg")).OfKind("barra").empty());

    TemporaryDirectory falha;
    // With pCodigoEmpresa=abc, the run ends with status 1 and writes no picture.
    outcome = vlum("print vLumOGLancamentoPorUsuario --db " + database.Path() +
                   " -p pDataIni=01/03/2025 -p pDataFim=31/03/2025 -p pCodigoEmpresa=abc --charts " + falha.Path());
    EXPECT_EQ(outcome.status, 1);
    EXPECT_TRUE(fs::is_empty(falha.Path()));
    std::ofstream(falha / "arquivo") << "comum";
    // A charts path that is missing, or that is a plain file, is refused with a message naming the
    // path and the reason.
    for (const auto& [charts, why] : {std::pair{falha / "nenhum", "o diretório não existe"},
                                      std::pair{falha / "arquivo", "não é um diretório"}}) {
        outcome = vlum("print vLumOGTarefaConcluida --db " + database.Path() + " --charts " + charts);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.err, "--charts " + charts + ": " + why + ".\n");
    }
    // The refused runs leave the existing file untouched.
    EXPECT_EQ(ReadFile(falha / "arquivo"), "comum");
}
