// Partners' meeting minutes on tests/fixtures/atasocio.sql, and on the demo database.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/accounting/Nctbsfuncoes_u.h"
#include "platform/accounting/Wvconsts.h"
#include "platform/datamodules/nDMDBXDataModel.h"
#include "registers/tests/SecoesImpressas.h"
#include "tests/support/DemoDatabaseSuite.h"
#include "tests/support/Golden.h"

namespace {

const ParameterValues kPrimeiroTrimestre{{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/03/2025"}};

ParameterValues Com(ParameterValues extras) {
    ParameterValues valores = kPrimeiroTrimestre;
    valores.insert(valores.end(), extras.begin(), extras.end());
    return valores;
}

const std::vector<TkpxSectionPrinted> Secoes(const TkpxReport& report) {
    std::vector<TkpxSectionPrinted> secoes;
    for (const TkpxEvent& evento : report.Events())
        if (const auto* secao = std::get_if<TkpxSectionPrinted>(&evento)) secoes.push_back(*secao);
    return secoes;
}

std::string Parametro(const TkpxSectionPrinted& secao, const std::string& nome) {
    for (const auto& [chave, valor] : secao.Params)
        if (chave == nome) return valor;
    return "";
}

std::string Legenda(const TkpxSectionPrinted& secao, const std::string& nome) {
    for (const auto& [chave, valor] : secao.Captions)
        if (chave == nome) return valor;
    return "";
}

// Company 2 over the period of its one minute.
const ParameterValues kBetaMaio{{"pDataInicial", "01/05/2025"}, {"pDataFinal", "31/05/2025"}, {"pCodigoEmpresa", "2"}};

// The definition with the extract that "ctbReplicacao" answers.
std::function<void(ReportDefinition&)> Extrato(const std::string& resposta) {
    return [resposta](ReportDefinition& definicao) {
        for (VariableDefinition& variavel : definicao.Variables)
            if (variavel.Name == "ctbReplicacao") variavel.Value = resposta;
    };
}

// "R1 R2pParenteses" of every extract line (section 13) of the print.
std::vector<std::string> LinhasExtrato(const ParameterValues& valores, const std::string& resposta) {
    const PrintedReport impresso = PrintPlugin("vLumORAtaSocio", valores, Extrato(resposta));
    std::vector<std::string> linhas;
    for (const TkpxSectionPrinted& secao : Secoes(*impresso.Report))
        if (secao.Section == 13)
            linhas.push_back(Parametro(secao, "R1") + " " + Parametro(secao, "R2") + Parametro(secao, "pParenteses"));
    return linhas;
}

}  // namespace

class AtaSocio : public ::testing::Test {
protected:
    TestDatabase database{"atasocio.sql"};
};

TEST_F(AtaSocio, GoldenTranscripts) {
    ExpectGoldenCasos(
        "vLumORAtaSocio", "registers/vLumORAtaSocio/golden/casos.jsonl",
        {{"por empresa, logotipo, sócios e contador",
          Com({{"pIncluirLogo", "1"}, {"pAssinSocio", "1"}, {"pAssinCont", "1"}, {"pCodigoCont", "7"}})},
         {"por estabelecimento, livro e folha",
          Com({{"pImpRelCadaFilial", "1"}, {"pInclLivroFol", "1"}, {"pNumeroLivro", "2"}, {"pNumeroFolha", "5"},
               {"pCodigoEmpresa", "1"}, {"pIncluirLogo", "1"}})},
         {"quebra de página por ata, administradores",
          Com({{"pQuebraPagAta", "1"}, {"pAssinSocio", "2"}, {"pCodigoEmpresa", "1"}})},
         {"ReportFor 1 sem tamanho", Com({{"ReportFor", "1"}, {"pTamanhoBanda", ""}, {"pCodigoEmpresa", "3"}})},
         {"ReportFor 1 com 12", Com({{"ReportFor", "1"}, {"pTamanhoBanda", "12"}, {"pCodigoEmpresa", "3"}})},
         {"ReportFor 0", Com({{"ReportFor", "0"}, {"pTamanhoBanda", "12"}, {"pCodigoEmpresa", "3"}})},
         {"sócios não assinam, contador desconhecido",
          Com({{"pAssinSocio", ""}, {"pAssinCont", "1"}, {"pCodigoCont", "99"}, {"pCodigoEmpresa", "3"}})},
         {"ninguém assina", Com({{"pAssinSocio", "3"}, {"pAssinCont", "0"}, {"pCodigoEmpresa", "3"}})},
         {"sequência de atas", Com({{"pSeqAta", "2-3"}, {"pCodigoEmpresa", "1"}})}});
    ExpectGoldenText({"vLumORAtaSocio", Com({{"pIncluirLogo", "1"}, {"pAssinSocio", "1"}}),
                      "registers/vLumORAtaSocio/golden/por-empresa.txt",
                      "Mensagem\nAviso: Empresa: 0001 - Os débitos (1.104,00) e os créditos (550,00) dos lançamentos "
                      "contábeis não conferem.\n"});
}

TEST_F(AtaSocio, ExtractGoldens) {
    const std::vector<std::pair<std::string, std::string>> casos = {
        {"c1;4;202501;202512", "extrato-prefixo.jsonl"},
        {"5;4;202501;202512", "extrato-conta.jsonl"},
        {"99;4;202501;202512", "extrato-conta-desconhecida.jsonl"}};
    for (const auto& [resposta, arquivo] : casos) {
        SCOPED_TRACE(resposta);
        ExpectGoldenTranscript({"vLumORAtaSocio", Com({{"pCodigoEmpresa", "1"}, {"pSeqAta", "1"}}),
                                "registers/vLumORAtaSocio/golden/" + arquivo},
                               Extrato(resposta));
    }
}

// Balances at the end of 2025: Caixa 1.000 - 300, Bancos 0 (no line), ATIVO the sum of the
// accounts under "1." (the account "1'9" with 5 is not under it, but its classification begins
// with "1"); Fornecedores -250 in parentheses; the 2026 entry is left out.
TEST_F(AtaSocio, ExtractFiguresWorkedOutByHand) {
    const auto linhas = [](const std::string& resposta) {
        return LinhasExtrato(Com({{"pCodigoEmpresa", "1"}, {"pSeqAta", "1"}}), resposta);
    };
    EXPECT_EQ(linhas("c1;4;202501;202512"),
              (std::vector<std::string>{"ATIVO 700,00", "Conta com aspa 5,00", "Caixa 700,00"}));
    EXPECT_EQ(linhas("C1'9;4;202501;202512"), (std::vector<std::string>{"Conta com aspa 5,00"}));
    EXPECT_EQ(linhas("5;4;202501;202512"), (std::vector<std::string>{"Fornecedores (250,00)"}));
    EXPECT_EQ(linhas(" 4 ;4;202501;202512"), (std::vector<std::string>{"PASSIVO (250,00)", "Fornecedores (250,00)"}));
    EXPECT_EQ(linhas("c1;2;202502;202503"), (std::vector<std::string>{"Conta com aspa 5,00"}));
    EXPECT_EQ(linhas("c1;1;202502;202512"), (std::vector<std::string>{"ATIVO 700,00", "Caixa 700,00"}));
    EXPECT_TRUE(linhas("99;4;202501;202512").empty());
    EXPECT_TRUE(linhas("c1;4;202501").empty());
}

// Company 2's accounts Sobra a débito (0,10 + 0,20 - 0,30) and Sobra a crédito (-0,10 - 0,20 +
// 0,30) end at zero in cents, though their binary sums leave about 5.6e-17 above and below it:
// no line, no parenthesis. Their debits (0,30 each) do print, and RESULTADO and Tarifas 0,30.
TEST_F(AtaSocio, ExtractLeavesOutBalancesThatAreZeroInCents) {
    EXPECT_EQ(LinhasExtrato(kBetaMaio, "c3;4;202501;202512"),
              (std::vector<std::string>{"RESULTADO 0,30", "Tarifas 0,30"}));
    EXPECT_EQ(LinhasExtrato(kBetaMaio, "c3;2;202501;202512"),
              (std::vector<std::string>{"RESULTADO 0,90", "Sobra a débito 0,30", "Sobra a crédito 0,30", "Tarifas 0,30"}));
}

TEST_F(AtaSocio, ExtractColumnOutsideTheTableOrWithoutColumnIsAnError) {
    const std::vector<std::pair<std::string, std::string>> casos = {
        {"c1;6;202501;202512", "Coluna 6 fora da tabela de colunas do plano de contas."},
        {"c1;-1;202501;202512", "Coluna -1 fora da tabela de colunas do plano de contas."},
        {"c1;256;202501;202512", "Coluna 256 fora da tabela de colunas do plano de contas."},
        {"c1;0;202501;202512", "A coluna 0 da tabela de colunas não indica um campo."},
        {"c1;x;202501;202512", "'x' não é um valor inteiro válido"}};
    for (const auto& [resposta, erro] : casos) {
        SCOPED_TRACE(resposta);
        try {
            PrintPlugin("vLumORAtaSocio", Com({{"pCodigoEmpresa", "1"}}), Extrato(resposta));
            ADD_FAILURE() << "imprimiu";
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()), erro);
        }
    }
}

TEST_F(AtaSocio, LayoutWithoutAVariableIsAnErrorNamingIt) {
    try {
        PrintPlugin("vLumORAtaSocio", kPrimeiroTrimestre, [](ReportDefinition& definicao) {
            std::erase_if(definicao.Variables, [](const VariableDefinition& v) { return v.Name == "ctbSocios"; });
        });
        ADD_FAILURE() << "imprimiu";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), "Variável de relatório 'ctbSocios' não existe no layout do relatório.");
    }
}

// Quotas are the partner's capital over the quota's value: 600,00 / 1,00 and 400,00 / 1,00; with
// a quota of no value, "0 cotas" and "0,00". Company 2: 25.005,00 / 10,00 = 2.500,5 quotas, shown
// whole as 2.501 (halves away from zero), worth 2.500,5 x 10,00 = 25.005,00 (a product of capital
// and quota value would show 250.050 quotas).
TEST_F(AtaSocio, PartnersQuotasWorkedOutByHand) {
    const std::vector<std::pair<ParameterValues, std::vector<std::string>>> casos = {
        {Com({{"pSeqAta", "1"}}),
         {"Ana Lima|600 cotas|600,00", "Bruno Reis|400 cotas|400,00", "Carla Dias|0 cotas|0,00"}},
        {kBetaMaio, {"Edu Prado|2.501 cotas|25.005,00"}}};
    for (const auto& [valores, esperadas] : casos) {
        const PrintedReport impresso = PrintPlugin("vLumORAtaSocio", valores);
        std::vector<std::string> linhas;
        for (const TkpxSectionPrinted& secao : Secoes(*impresso.Report))
            if (secao.Section == 15)
                linhas.push_back(Parametro(secao, "R1") + "|" + Parametro(secao, "R2") + "|" + Parametro(secao, "R3"));
        EXPECT_EQ(linhas, esperadas);
    }
}

// Three minutes with a page end after each but the last; signatures after each, the
// acknowledgement after the last signatures.
TEST_F(AtaSocio, PageEndsBetweenMinutesOnly) {
    const PrintedReport impresso =
        PrintPlugin("vLumORAtaSocio", Com({{"pQuebraPagAta", "1"}, {"pAssinSocio", "1"}, {"pCodigoEmpresa", "1"}}));
    std::vector<std::pair<int, int>> paginas;  // (section, page) of the minutes, signatures and acknowledgement
    for (const TkpxSectionPrinted& secao : Secoes(*impresso.Report))
        if (secao.Section == 8 || secao.Section == 18 || secao.Section == 16) paginas.emplace_back(secao.Section, secao.Page);
    EXPECT_EQ(paginas, (std::vector<std::pair<int, int>>{{8, 1}, {18, 1}, {8, 2}, {18, 2}, {8, 3}, {18, 3}, {16, 3}}));
    EXPECT_EQ(impresso.Report->PageCount(), 3);
    EXPECT_EQ(impresso.Report->AjustePagina, 232);
}

TEST_F(AtaSocio, BandHeightsAndTheirWarning) {
    struct Caso {
        std::string reportFor, tamanho;
        int altura;
        bool aviso;
    };
    for (const Caso& caso : {Caso{"1", "", 16, true}, Caso{"1", "12", 12, true}, Caso{"1", "32", 32, false},
                             Caso{"1", "640", 640, false}, Caso{"0", "12", 16, false}, Caso{"2", "", 16, false},
                             Caso{"0", "2000000000", 16, false}}) {
        SCOPED_TRACE(caso.reportFor + "/" + caso.tamanho);
        const PrintedReport impresso = PrintPlugin(
            "vLumORAtaSocio", Com({{"ReportFor", caso.reportFor}, {"pTamanhoBanda", caso.tamanho}, {"pCodigoEmpresa", "3"}}));
        EXPECT_EQ(impresso.Report->GetSections(8).HeightUnits(), caso.altura);
        EXPECT_EQ(impresso.Report->GetSections(9).HeightUnits(), caso.altura);
        const auto& mensagens = impresso.Report->Messages();
        const bool avisou = std::any_of(mensagens.begin(), mensagens.end(), [](const TkpxMessage& m) {
            return m.Kind == 1 && m.Text.rfind("Para valores abaixo de 16", 0) == 0;
        });
        EXPECT_EQ(avisou, caso.aviso);
    }
}

// The page holds 40 lines, 640 units: a taller band stops the run before anything prints, naming
// the parameter as the host names a refused value.
TEST_F(AtaSocio, BandTallerThanAPageIsRefusedBeforePrinting) {
    for (const std::string tamanho : {"641", "2000000000"}) {
        SCOPED_TRACE(tamanho);
        const SaidaVlum saida = ExecutarVlum("print vLumORAtaSocio --db " + database.Path() +
                                             " -p pDataInicial=01/01/2025 -p pDataFinal=31/12/2025 -p ReportFor=1"
                                             " -p pTamanhoBanda=" + tamanho);
        EXPECT_EQ(saida.status, 1);
        EXPECT_EQ(saida.saida, "");
        EXPECT_NE(saida.erro.find("pTamanhoBanda (Espaçamento entrelinhas): '" + tamanho +
                                  "' é maior que uma página (máximo 640)"),
                  std::string::npos)
            << saida.erro;
    }
}

// Book pages are numbered up to 2147483647. Company 1's three minutes, a page each, from page
// 2147483645 end on it; from 2147483647 the second page would pass it and the run stops.
TEST_F(AtaSocio, PageNumbersStopAtTheLargest) {
    const ParameterValues paginaPorAta =
        Com({{"pCodigoEmpresa", "1"}, {"pInclLivroFol", "1"}, {"pQuebraPagAta", "1"}, {"pNumeroFolha", "2147483645"}});
    std::vector<std::string> folhas;
    for (const TkpxSectionPrinted& secao : Secoes(*PrintPlugin("vLumORAtaSocio", paginaPorAta).Report))
        if (secao.Section == 11) folhas.push_back(Parametro(secao, "pFolha"));
    EXPECT_EQ(folhas, (std::vector<std::string>{"2147483645", "2147483646", "2147483647"}));

    const SaidaVlum saida = ExecutarVlum("print vLumORAtaSocio --db " + database.Path() +
                                         " -p pDataInicial=01/01/2025 -p pDataFinal=31/12/2025 -p pInclLivroFol=1"
                                         " -p pQuebraPagAta=1 -p pNumeroFolha=2147483647");
    EXPECT_EQ(saida.status, 1);
    EXPECT_NE(saida.erro.find("A numeração das folhas passa do maior número possível (2147483647). Verifique a folha "
                              "inicial."),
              std::string::npos)
        << saida.erro;
}

// Book and page take any 32-bit number and print whole in the text of both definitions, on the
// first page's book line: "Livro:" in columns 0 to 6, the book from 7, "Folha:" from 20, the
// page from 27.
TEST_F(AtaSocio, BookAndPagePrintWhole) {
    const std::vector<std::tuple<std::string, std::string, std::string>> casos = {
        {"7654321", "1000000", "Livro: 7654321      Folha: 1000000"},
        {"-2147483648", "-2147483648", "Livro: -2147483648  Folha: -2147483648"},
        {"2147483647", "2147483647", "Livro: 2147483647   Folha: 2147483647"}};
    for (const std::string definicao : {"vLumORAtaSocio", "vLumORAtaSocioExtrato"}) {
        for (const auto& [livro, folha, linha] : casos) {
            SCOPED_TRACE(definicao + " " + livro + " " + folha);
            const SaidaVlum saida = ExecutarVlum("print vLumORAtaSocio --definition " + definicao + " --db " +
                                                 database.Path() +
                                                 " -p pDataInicial=01/01/2025 -p pDataFinal=31/03/2025"
                                                 " -p pCodigoEmpresa=3 -p pInclLivroFol=1 -p pNumeroLivro=" + livro +
                                                 " -p pNumeroFolha=" + folha);
            ASSERT_EQ(saida.status, 0) << saida.erro;
            const size_t inicio = saida.saida.find("Livro:");
            ASSERT_NE(inicio, std::string::npos) << saida.saida;
            EXPECT_EQ(saida.saida.substr(inicio, saida.saida.find('\n', inicio) - inicio), linha);
        }
    }
}

// Company 1 shows its PNG; company 3's bytes are no image, and the logo of company 1 is not
// left behind.
TEST_F(AtaSocio, LogoPerCompanyWithoutStaleImage) {
    const PrintedReport impresso = PrintPlugin("vLumORAtaSocio", Com({{"pIncluirLogo", "1"}}));
    std::vector<std::string> logos;
    for (const TkpxSectionPrinted& secao : Secoes(*impresso.Report))
        if (secao.Section == 10) {
            logos.push_back(Legenda(secao, "ImgLogoEmpresa"));
            if (!secao.Images.empty()) EXPECT_EQ(secao.Images[0].Bytes, 96u);
        }
    EXPECT_EQ(logos, (std::vector<std::string>{"[ImgLogoEmpresa: PNG 64x64]", ""}));
}

// Per establishment both establishments of company 1 get their header and the same minutes;
// each starts its own book pages at the first page given.
TEST_F(AtaSocio, EveryEstablishmentRepeatsItsCompanysMinutes) {
    const PrintedReport impresso = PrintPlugin(
        "vLumORAtaSocio", Com({{"pImpRelCadaFilial", "1"}, {"pInclLivroFol", "1"}, {"pNumeroFolha", "5"}}));
    std::vector<std::string> vistas;
    for (const TkpxSectionPrinted& secao : Secoes(*impresso.Report)) {
        if (secao.Section == 12) vistas.push_back("estab " + Parametro(secao, "pCabEstab"));
        if (secao.Section == 11) vistas.push_back("folha " + Parametro(secao, "pFolha"));
        if (secao.Section == 8) vistas.push_back("ata");
    }
    EXPECT_EQ(vistas, (std::vector<std::string>{"folha 5", "estab 0001 - Matriz", "ata", "ata", "ata", "folha 5",
                                                "estab 0002 - Filial Norte", "ata", "ata", "ata", "folha 5",
                                                "estab 0001 - Matriz", "ata"}));
    EXPECT_EQ(impresso.Report->Progress().Total, 4);  // company 2's establishment counts too
}

// A long minute goes on after the next page's header: the page of 6 lines holds the header (3)
// and section 9 (1), so two lines of the minute.
TEST_F(AtaSocio, LongMinuteContinuesOnTheNextPage) {
    const PrintedReport impresso = PrintPlugin("vLumORAtaSocio", Com({{"pSeqAta", "1"}, {"pCodigoEmpresa", "1"}}),
                                               [](ReportDefinition& definicao) {
                                                   definicao.PageLength = 6;
                                                   for (SectionDefinition& secao : definicao.Sections)
                                                       for (ObjectDefinition& objeto : secao.Objects)
                                                           if (objeto.Name == "Memo") objeto.Width = 20;
                                               });
    std::vector<std::string> vistas;
    for (const TkpxSectionPrinted& secao : Secoes(*impresso.Report)) {
        if (secao.Section == 8)
            vistas.push_back(IntToStr(secao.Page) + "/" + IntToStr(secao.FirstLine) + ": " + Legenda(secao, "Memo"));
        if (secao.Section == 10 && secao.Page == 2) vistas.push_back("cabeçalho 2");
        if (secao.Section == 16) break;
    }
    EXPECT_EQ(vistas, (std::vector<std::string>{"1/0: Primeira ata:\naprovação das", "cabeçalho 2",
                                                "2/2: contas.\nSegundo parágrafo da\nprimeira ata."}));
}

// A minute's stored text is data: shaped like a reference to a column of the main data set, it
// still prints as it stands.
TEST_F(AtaSocio, StoredMinutePrintsAsItStands) {
    database.Execute("UPDATE ATASOCIO SET DETALHEATASOCIO = '[Step_1.NomeEmpresa]' WHERE CODIGOEMPRESA = 1 AND SEQATASOCIO = 1");
    const PrintedReport impresso = PrintPlugin("vLumORAtaSocio", Com({{"pSeqAta", "1"}, {"pCodigoEmpresa", "1"}}));
    std::vector<std::string> atas;
    for (const TkpxSectionPrinted& secao : Secoes(*impresso.Report))
        if (secao.Section == 8) atas.push_back(Legenda(secao, "Memo"));
    EXPECT_EQ(atas, std::vector<std::string>{"[Step_1.NomeEmpresa]"});
}

class AtaSocioNoDemo : public DemoDatabaseSuite {};

// The minutes printed per company and each partner's capital, against SQL on the tables.
TEST_F(AtaSocioNoDemo, MinutesAndPartnersMatchTheTables) {
    const ParameterValues periodo{{"pDataInicial", "01/01/2025"}, {"pDataFinal", "30/06/2025"}};
    const PrintedReport impresso = PrintPlugin("vLumORAtaSocio", periodo);
    std::map<std::string, int> atas;
    std::vector<std::string> capitais;
    for (const TkpxSectionPrinted& secao : Secoes(*impresso.Report)) {
        if (secao.Section == 8) ++atas[Parametro(secao, "pControleCustoEmpresa")];
        if (secao.Section == 15 && Parametro(secao, "R2") != "0 cotas") capitais.push_back(Parametro(secao, "R3"));
    }
    auto porEmpresa = Nutildb::ExecutarSQL(
        "select CODIGOEMPRESA, count(*) from ATASOCIO where DATAATASOCIO between '2025-01-01' and '2025-06-30'"
        " group by CODIGOEMPRESA order by CODIGOEMPRESA");
    std::map<std::string, int> esperadas;
    for (; !porEmpresa->Eof(); porEmpresa->Next()) esperadas[porEmpresa->Fields(0)->AsString()] = porEmpresa->Fields(1)->AsInteger();
    EXPECT_EQ(atas, esperadas);
    ASSERT_FALSE(atas.empty());

    // Each minute lists its company's partners; the capital shown is QUANTCOTAS where the quota has a value.
    auto socios = Nutildb::ExecutarSQL(
        "select S.QUANTCOTAS from ATASOCIO A join SOCIO S on S.CODIGOEMPRESA = A.CODIGOEMPRESA"
        " join ESTAB E on E.CODIGOEMPRESA = S.CODIGOEMPRESA and E.CODIGOESTAB = 1"
        " where A.DATAATASOCIO between '2025-01-01' and '2025-06-30' and E.VALORNOMINALCOTAS <> 0"
        " order by A.CODIGOEMPRESA, A.SEQATASOCIO, S.SEQSOCIO");
    std::vector<std::string> esperados;
    for (; !socios->Eof(); socios->Next()) esperados.push_back(FormatFloat("#,##0.00", socios->Fields(0)->AsFloat()));
    EXPECT_EQ(capitais, esperados);
    ASSERT_FALSE(capitais.empty());
}

TEST_F(AtaSocioNoDemo, PrintsThroughVlumInBothFormats) {
    for (const std::string definicao : {"vLumORAtaSocio", "vLumORAtaSocioExtrato"}) {
        for (const std::string formato : {"text", "transcript"}) {
            SCOPED_TRACE(definicao + " " + formato);
            const SaidaVlum saida = ExecutarVlum("print vLumORAtaSocio --definition " + definicao + " --db " + path_ +
                                                 " -p pDataInicial=01/01/2025 -p pDataFinal=31/12/2025 -p pAssinSocio=1"
                                                 " -p pIncluirLogo=1 --format " + formato);
            EXPECT_EQ(saida.status, 0) << saida.erro;
            EXPECT_NE(saida.saida.find(formato == "text" ? "[ImgLogoEmpresa: PNG 64x64]" : "\"bytes\":96"), std::string::npos);
        }
    }
}

// With the accounting module's entry filter on, the print warns and goes on.
TEST_F(AtaSocio, ActiveEntryFilterWarnsAndPrints) {
    struct Globais {
        Globais() { nDMDBXDataModel::SetGlobal(Nctbsfuncoes_u::kGlobalFiltroLcto, "1"); }
        ~Globais() { nDMDBXDataModel::LimparGlobais(); }
    } globais;
    const PrintedReport impresso = PrintPlugin("vLumORAtaSocio", Com({{"pCodigoEmpresa", "3"}}));
    ASSERT_FALSE(impresso.Report->Messages().empty());
    EXPECT_EQ(impresso.Report->Messages().front().Text, Wvconsts::nCtbSRelatorioFiltrosAtivos);
    EXPECT_GT(impresso.Report->SectionsPrinted(), 0);
}
