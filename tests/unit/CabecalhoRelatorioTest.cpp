// The report-header printer: creating one keeps its settings and prints nothing.

#include <gtest/gtest.h>

#include "platform/report/Kpxutilapp.h"

TEST(CabecalhoRelatorio, CreationKeepsTheSettingsAndPrintsNothing) {
    TkpxReport report(60);
    report.Layout().AddSection(1, 1);
    const TnCabecalhoRelatorio semSecoes(report, false, false, false, false, true, std::nullopt, -1, 0, 0, "", "", false);
    EXPECT_FALSE(semSecoes.Secoes().has_value());
    EXPECT_TRUE(semSecoes.ImpFolhaInicial());
    EXPECT_EQ(semSecoes.Secao(), -1);

    const TnCabecalhoRelatorio ata(report, true, true, true, true, true, std::vector<int>{10, 10, 11}, 12, 7, 3, "",
                                   "TituloRel", true);
    EXPECT_EQ(ata.Secoes(), (std::vector<int>{10, 10, 11}));
    EXPECT_EQ(ata.FolhaInicial(), 7);
    EXPECT_EQ(ata.LivroInicial(), 3);
    EXPECT_EQ(ata.LabelTitulo(), "TituloRel");
    EXPECT_TRUE(ata.ImpRelCadaFilial());
    EXPECT_TRUE(report.Events().empty());
    EXPECT_EQ(report.PageCount(), 0);
}
