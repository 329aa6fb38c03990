// The book-and-page configuration of the minutes through `vlum dialog`, on
// tests/fixtures/atasocio.sql: the "Configuracao" button, its dialog and the prints of the
// dialog's report object.

#include <gtest/gtest.h>

#include "registers/tests/SecoesImpressas.h"
#include "tests/support/Golden.h"

namespace {

const std::string kPeriodo = "-p pDataInicial=01/01/2025 -p pDataFinal=31/03/2025 ";
// Numbered pages per establishment of company 1.
const std::string kPorFilial = kPeriodo + "-p pCodigoEmpresa=1 -p pInclLivroFol=1 -p pImpRelCadaFilial=1 ";

}  // namespace

class AtaSocioDialogo : public ::testing::Test {
protected:
    TestDatabase database{"atasocio.sql"};

    SaidaVlum Dialogo(const std::string& argumentos) {
        return ExecutarVlum("dialog vLumORAtaSocio --db " + database.Path() + " " + argumentos);
    }
    // The header lines of the print: book and page, and establishment.
    std::vector<std::string> Cabecalhos(const std::string& argumentos) {
        const SaidaVlum saida = Dialogo(argumentos);
        EXPECT_EQ(saida.status, 0) << saida.erro;
        std::vector<std::string> linhas;
        for (size_t inicio = 0; inicio < saida.saida.size();) {
            const size_t fim = saida.saida.find('\n', inicio);
            const std::string linha = saida.saida.substr(inicio, fim - inicio);
            if (linha.rfind("Livro:", 0) == 0 || linha.rfind("Estabelecimento:", 0) == 0) linhas.push_back(linha);
            inicio = fim + 1;
        }
        return linhas;
    }
};

TEST_F(AtaSocioDialogo, GoldenScenarios) {
    const std::vector<std::string> cenarios = {
        "--no-form " + kPeriodo,
        kPeriodo,
        kPeriodo + "-p pInclLivroFol=1 -p pImpRelCadaFilial=0",
        kPorFilial + "-p pAssinCont=1 -p ReportFor=1",
        kPorFilial + "--action actConfiguracao --conf 1/2=4,20,2 --conf 1/1=0,0,0 --print",
        "-g gCodigoEmpresaAtiva=1 -p pNumeroLivro=7 -p pCodigoEstab=2"};
    std::string texto;
    for (const std::string& argumentos : cenarios) {
        const SaidaVlum saida = Dialogo(argumentos);
        texto += "$ vlum dialog vLumORAtaSocio " + argumentos + "\n" + saida.saida + saida.erro + "\n";
    }
    ExpectMatchesGolden("registers/vLumORAtaSocio/golden/dialogo.txt", texto);
}

using Linhas = std::vector<std::string>;

TEST_F(AtaSocioDialogo, ConfigurationMadeInTheDialogNumbersThePages) {
    // Establishment 1 left out (index 0), establishment 2 on book 4 from page 20.
    EXPECT_EQ(Cabecalhos(kPorFilial + "--action actConfiguracao --conf 1/2=4,20,2 --conf 1/1=0,0,-1 --print"),
              (Linhas{"Livro: 4            Folha: 20", "Estabelecimento: 0002 - Filial Norte"}));
    // Opened again with the same texts: the dialog shows the configuration made the first time.
    EXPECT_EQ(Cabecalhos(kPorFilial + "--action actConfiguracao --conf 1/2=4,20,2 --conf 1/1=0,0,-1 "
                                      "--action actConfiguracao --print"),
              (Linhas{"Livro: 4            Folha: 20", "Estabelecimento: 0002 - Filial Norte"}));
    // Cancelling still stores the rows the dialog holds.
    EXPECT_EQ(Cabecalhos(kPorFilial + "--action actConfiguracao --conf 1/2=4,20,2 --conf 1/1=0,0,0 --cancel --print"),
              (Linhas{"Livro: 4            Folha: 20", "Estabelecimento: 0002 - Filial Norte"}));
    // LIVRO and FOLHA 0 take the parameters' numbers.
    EXPECT_EQ(Cabecalhos(kPorFilial + "-p pNumeroLivro=3 -p pNumeroFolha=9 --action actConfiguracao "
                                      "--conf 1/1=0,0,0 --print"),
              (Linhas{"Livro: 3            Folha: 9", "Estabelecimento: 0002 - Filial Norte"}));
}

// A page number set in the dialog is numbered on like the parameter's: with a page per minute,
// establishment 2 from page 2147483647 cannot number its second page.
TEST_F(AtaSocioDialogo, ConfiguredPageNumberStopsAtTheLargest) {
    const SaidaVlum saida = Dialogo(kPorFilial + "-p pQuebraPagAta=1 --action actConfiguracao "
                                                 "--conf 1/2=4,2147483647,2 --conf 1/1=0,0,0 --print");
    EXPECT_EQ(saida.status, 1);
    EXPECT_NE(saida.erro.find("A numeração das folhas passa do maior número possível (2147483647)."), std::string::npos)
        << saida.erro;
}

TEST_F(AtaSocioDialogo, OtherTextsAfterConfiguringLeaveTheConfigurationAside) {
    // The establishment changed between openings: the dialog loads afresh (numbers 0 again).
    EXPECT_EQ(Cabecalhos(kPorFilial + "-p pNumeroFolha=2 --action actConfiguracao --conf 1/2=4,20,2 "
                                      "-p pCodigoEstab=2 --action actConfiguracao --print"),
              (Linhas{"Livro: 1            Folha: 2", "Estabelecimento: 0002 - Filial Norte"}));
    // Changed after configuring and printed: the key no longer matches, the parameters number.
    EXPECT_EQ(Cabecalhos(kPorFilial + "--action actConfiguracao --conf 1/2=4,20,2 -p pCodigoEstab=1-2 --print"),
              (Linhas{"Livro: 1            Folha: 1", "Estabelecimento: 0001 - Matriz", "Livro: 1            Folha: 1",
                      "Estabelecimento: 0002 - Filial Norte"}));
}

TEST_F(AtaSocioDialogo, ActionEnabledWhileBothNumberingAndEstablishmentsShowOne) {
    const auto estado = [this](const std::string& argumentos) {
        const std::string saida = Dialogo(kPeriodo + argumentos).saida;
        return saida.substr(saida.find("botão "));
    };
    EXPECT_EQ(estado(""), "botão Configuracao: actConfiguracao habilitada=sim\n");
    EXPECT_EQ(estado("-p pImpRelCadaFilial=1"), "botão Configuracao: actConfiguracao habilitada=não\n");
    EXPECT_EQ(estado("-p pImpRelCadaFilial=1 -p pInclLivroFol=1"), "botão Configuracao: actConfiguracao habilitada=sim\n");
    EXPECT_EQ(estado("-p pImpRelCadaFilial=1 -p pInclLivroFol=1 -p pInclLivroFol=0"),
              "botão Configuracao: actConfiguracao habilitada=não\n");
}

TEST_F(AtaSocioDialogo, WithoutFormOrOpenDialogTheStepsAreRefused) {
    const SaidaVlum semJanela = Dialogo("--no-form --action actConfiguracao");
    EXPECT_EQ(semJanela.status, 2);
    EXPECT_NE(semJanela.erro.find("a janela não tem a ação actConfiguracao"), std::string::npos);
    const SaidaVlum semDialogo = Dialogo("--conf 1/2=4,20,2");
    EXPECT_EQ(semDialogo.status, 2);
    const SaidaVlum malFormado = Dialogo("--action actConfiguracao --conf 1/2=4,20");
    EXPECT_EQ(malFormado.status, 2);
    const SaidaVlum semLinha = Dialogo(kPorFilial + "--action actConfiguracao --conf 3/1=1,1,1");
    EXPECT_EQ(semLinha.status, 1);
    EXPECT_NE(semLinha.erro.find("O estabelecimento 3/1 não está na configuração de livro e folha."), std::string::npos);
}

TEST_F(AtaSocioDialogo, GlobalValuesReachThePrint) {
    const std::string base = "print vLumORAtaSocio --db " + database.Path() + " " + kPeriodo + "-p pCodigoEmpresa=3";
    const SaidaVlum comFiltro = ExecutarVlum(base + " -g gFiltroLctoCtbAtivo=1");
    EXPECT_EQ(comFiltro.status, 0) << comFiltro.erro;
    EXPECT_NE(comFiltro.erro.find("Aviso: Há filtros de lançamentos contábeis ativos"), std::string::npos);
    EXPECT_EQ(comFiltro.saida.find("Há filtros"), std::string::npos);
    EXPECT_EQ(ExecutarVlum(base).erro.find("Há filtros"), std::string::npos);
    EXPECT_EQ(ExecutarVlum(base + " -g semigual").status, 2);
}
