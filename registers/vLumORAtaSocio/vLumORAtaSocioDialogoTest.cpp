// The book-and-page configuration of the minutes through `vlum dialog`, on
// tests/fixtures/atasocio.sql: the "Configuracao" button, its dialog and the prints of the
// dialog's report object.

#include <gtest/gtest.h>

#include "registers/tests/SecoesImpressas.h"
#include "tests/support/DemoDatabaseSuite.h"
#include "tests/support/Golden.h"

namespace {

const std::string kPeriodo = "-p pDataInicial=01/01/2025 -p pDataFinal=31/03/2025 ";
// Numbered pages per establishment of company 1.
const std::string kPorFilial = kPeriodo + "-p pCodigoEmpresa=1 -p pInclLivroFol=1 -p pImpRelCadaFilial=1 ";

using Linhas = std::vector<std::string>;

// The lines of the listing from the one after `titulo` up to the first that is no row.
Linhas LinhasApos(const std::string& saida, const std::string& titulo) {
    Linhas linhas;
    const size_t achado = saida.find(titulo + "\n");
    if (achado == std::string::npos) return linhas;
    for (size_t inicio = achado + titulo.size() + 1; saida.compare(inicio, 6, "linha ") == 0;) {
        const size_t fim = saida.find('\n', inicio);
        linhas.push_back(saida.substr(inicio, fim - inicio));
        inicio = fim + 1;
    }
    return linhas;
}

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
    EXPECT_NE(semJanela.erro.find("a janela não tem a ação 'actConfiguracao'"), std::string::npos);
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

// Cancelling closes with the rows the dialog holds, which the next opening shows again; a
// cancel without edits leaves the rows as they opened.
TEST_F(AtaSocioDialogo, CancelledDialogListsTheRowsItHolds) {
    const std::string aberto = "linha 1/2: Alfa Comércio Ltda / Filial Norte livro=0 folha=0 indice=2";
    const std::string editado = "linha 1/2: Alfa Comércio Ltda / Filial Norte livro=4 folha=20 indice=2";
    const std::string matriz = "linha 1/1: Alfa Comércio Ltda / Matriz livro=0 folha=0 indice=1";
    const SaidaVlum semEdicao = Dialogo(kPorFilial + "--action actConfiguracao --cancel");
    EXPECT_EQ(LinhasApos(semEdicao.saida, "diálogo cancelado:"), (Linhas{matriz, aberto})) << semEdicao.saida;
    const SaidaVlum editada =
        Dialogo(kPorFilial + "--action actConfiguracao --conf 1/2=4,20,2 --cancel --action actConfiguracao");
    EXPECT_EQ(editada.status, 0) << editada.erro;
    EXPECT_EQ(editada.saida.rfind("diálogo aberto:\nlinha 1/1", 0), 0u) << editada.saida;
    EXPECT_EQ(LinhasApos(editada.saida, "diálogo cancelado:"), (Linhas{matriz, editado})) << editada.saida;
    EXPECT_EQ(LinhasApos(editada.saida.substr(editada.saida.find("diálogo cancelado:")), "diálogo aberto:"),
              (Linhas{matriz, editado}));
}

// The names are the database's text: a control character in one can neither end its row
// nor drive the terminal, and a bidi control or a paragraph separator can neither turn the row
// around nor break it.
TEST_F(AtaSocioDialogo, ControlCharactersOfNamesDoNotReachTheListing) {
    database.Execute("update EMPRESA set NOMEEMPRESA = 'Alfa' || char(27) || '[2J' || char(10) || char(8238) || "
                     "'Ltda' where CODIGOEMPRESA = 1; update ESTAB set APELIDOESTAB = 'Filial' || char(9) || "
                     "'Norte' || char(8233) where CODIGOEMPRESA = 1 and CODIGOESTAB = 2");
    const SaidaVlum saida = Dialogo(kPorFilial + "--action actConfiguracao");
    EXPECT_EQ(LinhasApos(saida.saida, "diálogo confirmado:"),
              (Linhas{"linha 1/1: Alfa?[2J??Ltda / Matriz livro=0 folha=0 indice=1",
                      "linha 1/2: Alfa?[2J??Ltda / Filial Norte? livro=0 folha=0 indice=2"}))
        << saida.saida;
}

// A disabled button is not clicked: the run stops there, before the --conf that follows, and
// names the action and what enables it.
TEST_F(AtaSocioDialogo, DisabledButtonIsRefused) {
    for (const char* desabilitando : {"-p pInclLivroFol=1", "-p pImpRelCadaFilial=1 -p pInclLivroFol=0"}) {
        const SaidaVlum saida = Dialogo(kPeriodo + desabilitando + " --action actConfiguracao --conf 1/1=5,10,1");
        EXPECT_EQ(saida.status, 1) << desabilitando;
        EXPECT_EQ(saida.saida, "");
        EXPECT_EQ(saida.erro,
                  "a ação actConfiguracao está desabilitada; habilita-se com pInclLivroFol=1 e pImpRelCadaFilial=1\n");
    }
}

// On the demo database: the rows the dialog opens with are the establishments the parameters
// choose, each with its company's and its own name as the database holds them; a --conf shows
// in the rows at closing, and the other rows close as they opened.
class AtaSocioDialogoDemo : public DemoDatabaseSuite {};

TEST_F(AtaSocioDialogoDemo, RowsAreTheChosenEstablishments) {
    const struct {
        std::string parametros;
        std::string filtro;  // the same choice in SQL
        size_t linhas;
    } casos[] = {
        {"", "", 35},
        {"-p pCodigoEmpresa=2-3 ", "where E.CODIGOEMPRESA between 2 and 3", 5},
        {"-p pCodigoEmpresa=1,12 -p pCodigoEstab=2-3 ", "where E.CODIGOEMPRESA in (1, 12) and F.CODIGOESTAB >= 2", 3},
    };
    for (const auto& caso : casos) {
        const Nutildb::TnSQLDataSet estabelecimentos = Nutildb::ExecutarSQL(
            "select E.CODIGOEMPRESA || '/' || F.CODIGOESTAB, E.NOMEEMPRESA || ' / ' || F.APELIDOESTAB "
            "from EMPRESA E join ESTAB F on F.CODIGOEMPRESA = E.CODIGOEMPRESA " +
            caso.filtro + " order by E.CODIGOEMPRESA, F.CODIGOESTAB");
        Linhas abertas;
        for (estabelecimentos->First(); !estabelecimentos->Eof(); estabelecimentos->Next())
            abertas.push_back("linha " + estabelecimentos->Fields(0)->AsString() + ": " +
                              estabelecimentos->Fields(1)->AsString() +
                              " livro=0 folha=0 indice=" + std::to_string(abertas.size() + 1));
        ASSERT_EQ(abertas.size(), caso.linhas) << caso.filtro;
        estabelecimentos->First();
        const std::string primeiro = estabelecimentos->Fields(0)->AsString();

        const SaidaVlum saida = ExecutarVlum("dialog vLumORAtaSocio --db " + path_ +
                                             " -p pDataInicial=01/01/2025 -p pDataFinal=31/12/2025 " + caso.parametros +
                                             "-p pInclLivroFol=1 -p pImpRelCadaFilial=1 --action actConfiguracao "
                                             "--conf " + primeiro + "=5,10,1");
        EXPECT_EQ(saida.status, 0) << saida.erro;
        EXPECT_EQ(LinhasApos(saida.saida, "diálogo aberto:"), abertas) << caso.parametros;
        Linhas fechadas = abertas;
        fechadas.front().replace(fechadas.front().find(" livro="), std::string::npos, " livro=5 folha=10 indice=1");
        EXPECT_EQ(LinhasApos(saida.saida, "diálogo confirmado:"), fechadas) << caso.parametros;
    }
}
