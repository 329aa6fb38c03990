// The report-header printer: creating one keeps its settings and prints nothing; the book
// header's page numbering, and the signature block.

#include <gtest/gtest.h>

#include "ScriptDatabase.h"
#include "platform/data/Nutildb.h"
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

namespace {

const char* const kEmpresas = R"(
INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Alfa Ltda'), (2, 'Beta Ltda');
INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, APELIDOESTAB) VALUES (1, 2, 'Filial');
INSERT INTO SOCIO (CODIGOEMPRESA, SEQSOCIO, NOMESOCIO, QUANTCOTAS, ADMINISTRADOR) VALUES
 (1, 1, 'Ana', 10, 0), (1, 2, 'Bia', 20, 1), (1, 3, 'Caio', 30, 1);
INSERT INTO CONTADOR (CODIGOCONT, NOMECONT, CRCCONT) VALUES (5, 'Davi', NULL);
)";

std::string Parametro(const TkpxSectionPrinted& secao, const std::string& nome) {
    for (const auto& [chave, valor] : secao.Params)
        if (chave == nome) return valor;
    return "";
}

class CabecalhoImpresso : public ::testing::Test {
protected:
    static void SetUpTestSuite() { database_ = std::make_unique<ScriptDatabase>("cabecalho", kEmpresas, true); }
    static void TearDownTestSuite() { database_.reset(); }

    // Pages of 3 lines: the page header (1) prints the book header, section 10 (first page),
    // 11 (numbering, shown only when on) and 12 (establishment); detail 8.
    TkpxReport report_{3};
    void SetUp() override {
        for (int secao : {1, 8, 10, 11, 12}) report_.Layout().AddSection(secao, 1);
    }
    // (page, pFolha) of every numbering line and (page, pCabEmpresa) of every company line.
    std::vector<std::string> Vistos() const {
        std::vector<std::string> vistos;
        for (const TkpxEvent& evento : report_.Events())
            if (const auto* secao = std::get_if<TkpxSectionPrinted>(&evento); secao && secao->Section >= 10) {
                std::string texto = IntToStr(secao->Page) + ":" + IntToStr(secao->Section);
                for (const auto& [nome, valor] : secao->Params)
                    if (nome == "pFolha" && secao->Section == 11) texto += " folha " + valor;
                    else if (nome == "pCabEmpresa" && secao->Section == 10) texto += " " + valor;
                    else if (nome == "pCabEstab" && secao->Section == 12) texto += " " + valor;
                vistos.push_back(texto);
            }
        return vistos;
    }

    static inline std::unique_ptr<ScriptDatabase> database_;
    Nutildb::TnConexao conexao_{database_->Path()};
};

}  // namespace

// Front and back: two pages to a sheet; individual printing starts each company at its page.
TEST_F(CabecalhoImpresso, PagesNumberedPerSheetFromEachCompanysFirstPage) {
    TnCabecalhoRelatorio cabecalho(report_, false, true, true, true, true, std::vector<int>{10, 10, 11}, 12, 7, 2, "",
                                   "TituloRel", false);
    report_.OnAfterSection = [&](TObject*, int s) { if (s == 1) cabecalho.ImpressaoCabecalho(); };
    cabecalho.Executar(1);
    for (int i = 0; i < 3; ++i) {
        report_.RepPrintSection(8);
        report_.RepEndOfPage(true);
    }
    cabecalho.Executar(2);
    report_.RepPrintSection(8);
    EXPECT_EQ(Vistos(), (std::vector<std::string>{"1:10 0001 - Alfa Ltda", "1:11 folha 7", "2:10 0001 - Alfa Ltda",
                                                  "2:11 folha 7", "3:10 0001 - Alfa Ltda", "3:11 folha 8",
                                                  "4:10 0002 - Beta Ltda", "4:11 folha 7"}));
}

// Without individual printing the numbering goes on from one company to the next; numbering
// off prints no numbering line; per establishment the establishment's line follows.
TEST_F(CabecalhoImpresso, NumberingGoesOnAcrossCompaniesAndEstablishmentLine) {
    TnCabecalhoRelatorio cabecalho(report_, false, true, false, false, true, std::vector<int>{10, 10, 11}, 12, 1, 1, "",
                                   "", true);
    report_.OnAfterSection = [&](TObject*, int s) { if (s == 1) cabecalho.ImpressaoCabecalho(); };
    cabecalho.SetCodigoEstab("2");
    cabecalho.Executar(1);
    report_.RepPrintSection(8);
    cabecalho.SetCodigoEstab("");
    cabecalho.Executar(2);
    report_.RepPrintSection(8);
    EXPECT_EQ(Vistos(), (std::vector<std::string>{"1:10 0001 - Alfa Ltda", "1:11 folha 1", "1:12 0002 - Filial",
                                                  "2:10 0002 - Beta Ltda", "2:11 folha 2", "2:12"}));
}

// Pages are numbered up to 2147483647 and the page that would pass it stops the run, also front
// and back and when the numbering goes on into the next company. A number past it that no page
// shows is no error, nor is any number with the numbering off.
TEST_F(CabecalhoImpresso, PageNumbersStopAtTheLargest) {
    struct Caso {
        bool individual, frenteVerso, numerada;
        int primeira;
        std::vector<int> paginas;         // pages of each company
        std::vector<std::string> folhas;  // the numbers the numbering lines showed
        bool passa;                       // the run stopped at a page past the largest number
    };
    const std::vector<Caso> casos = {
        {true, false, true, 2147483646, {3}, {"2147483646", "2147483647"}, true},
        {true, true, true, 2147483646, {5}, {"2147483646", "2147483646", "2147483647", "2147483647"}, true},
        {false, false, true, 2147483647, {1, 1}, {"2147483647"}, true},
        {false, false, true, 2147483647, {1}, {"2147483647"}, false},
        {true, false, false, 2147483647, {3}, {}, false}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(testing::Message() << caso.individual << caso.frenteVerso << caso.numerada << " "
                                        << caso.paginas.size());
        TkpxReport report(3);
        for (int secao : {1, 8, 10, 11, 12}) report.Layout().AddSection(secao, 1);
        TnCabecalhoRelatorio cabecalho(report, false, caso.numerada, caso.individual, caso.frenteVerso, true,
                                       std::vector<int>{10, 10, 11}, 12, caso.primeira, 1, "", "", false);
        report.OnAfterSection = [&](TObject*, int s) { if (s == 1) cabecalho.ImpressaoCabecalho(); };
        std::string erro;
        try {
            for (size_t empresa = 0; empresa < caso.paginas.size(); ++empresa) {
                cabecalho.Executar(static_cast<int>(empresa) + 1);
                for (int pagina = 0; pagina < caso.paginas[empresa]; ++pagina) {
                    report.RepPrintSection(8);
                    report.RepEndOfPage(true);
                }
            }
        } catch (const std::exception& e) {
            erro = e.what();
        }
        std::vector<std::string> folhas;
        for (const TkpxEvent& evento : report.Events())
            if (const auto* secao = std::get_if<TkpxSectionPrinted>(&evento); secao && secao->Section == 11)
                folhas.push_back(Parametro(*secao, "pFolha"));
        EXPECT_EQ(folhas, caso.folhas);
        EXPECT_EQ(erro, caso.passa ? "A numeração das folhas passa do maior número possível (2147483647). Verifique a "
                                     "folha inicial."
                                   : "");
    }
}

TEST_F(CabecalhoImpresso, SignersByModeAndTheAccountant) {
    struct Caso {
        int modo;
        bool contador;
        std::string codigo;
        std::vector<std::string> nomes;
        std::string erro;
    };
    const std::vector<Caso> casos = {
        {1, false, "", {"Ana|Sócio", "Bia|Sócio administrador", "Caio|Sócio administrador"}, ""},
        {2, true, "5", {"Bia|Sócio administrador", "Caio|Sócio administrador", "Davi|Contador"}, ""},
        {3, true, "6", {}, "Contador não encontrado: 6"},
        {3, true, "x';--", {}, "Código de contador inválido: 'x';--'"}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.modo);
        TkpxReport report(60);
        report.Layout().AddSection(14, 1);
        report.Layout().AddSection(18, 1);
        EXPECT_EQ(ImprimeAssinaturas(report, 14, 18, caso.modo, 1, caso.contador, "31/03/2025", true, caso.codigo, false,
                                     false),
                  caso.erro);
        std::vector<std::string> nomes;
        for (const TkpxEvent& evento : report.Events())
            if (const auto* secao = std::get_if<TkpxSectionPrinted>(&evento); secao && secao->Section == 14)
                nomes.push_back(Parametro(*secao, "pNomeAssinatura") + "|" + Parametro(*secao, "pQualificacao"));
        EXPECT_EQ(nomes, caso.nomes);
    }
}
