// The six document listings on a small fixture (tests/fixtures/documentos.sql, whose comment
// tells its rows), against golden transcripts and figures worked out by hand from it.

#include <gtest/gtest.h>

#include <filesystem>

#include "host/PluginDirectory.h"
#include "tests/support/Golden.h"
#include "tests/support/TestDatabase.h"

namespace {

// The period mode (pDiaEmissao 0) over all of March 2025; the period tests expect documents due on
// 01/03 and on 31/03 to be listed, so both dates count as inside the period.
const ParameterValues kPeriodoMarco = {{"pDiaEmissao", "0"}, {"pDataIni", "01/03/2025"}, {"pDataFim", "31/03/2025"}};
// The period is filled but the issue-day mode ignores it.
const ParameterValues kDiaEmissao = {{"pDiaEmissao", "1"}, {"pDataIni", "01/03/2025"}, {"pDataFim", "31/03/2025"}};

// Builds the path of a golden file under the plugin's golden directory, as ExpectGoldenTranscript
// and ExpectGoldenText take it.
std::string golden(const std::string& plugin, const std::string& name) { return "registers/" + plugin + "/golden/" + name; }

// Loads the plugin's library and its definition and hands both to PrintReport with the parameters;
// the returned PrintedReport holds the report whose Events the checks below read.
PrintedReport Imprimir(const std::string& plugin, const ParameterValues& parametros) {
    PluginLibrary biblioteca(PluginPath(DefaultPluginDirectory(), plugin));
    return PrintReport(biblioteca, ReportDefinition::Load(DefinitionPath(plugin)), parametros);
}

// Prints with the values exactly as given, as a dialog hands them over (vlum print trims them
// and checks them against the definition first).
PrintedReport ImprimirSemHost(const std::string& plugin, const ParameterValues& parametros) {
    // Exceptions raised while building or printing are not caught here, so the malformed-date test
    // sees the EConvertError itself.
    PluginLibrary biblioteca(PluginPath(DefaultPluginDirectory(), plugin));
    const ReportDefinition definicao = ReportDefinition::Load(DefinitionPath(plugin));
    PrintedReport impresso;
    impresso.Report = definicao.BuildReport();
    for (const auto& [nome, valor] : parametros) impresso.Report->GetParams()->Param(nome).SetValue(valor);
    // The main data set is kept in impresso.MainData while the report only gets its raw pointer,
    // so the data set lives exactly as long as the returned PrintedReport.
    impresso.MainData = OpenMainDataSet(definicao, *impresso.Report);
    impresso.Report->SetDataSet(impresso.MainData.get());
    biblioteca.Imprimir(impresso.Report->Handle());
    return impresso;
}

// Returns the value of the first pair with that key, or "" when there is none, so a missing
// caption and an empty one compare alike.
std::string Valor(const TkpxPairs& pares, const std::string& nome) {
    for (const auto& [chave, valor] : pares)
        if (chave == nome) return valor;
    return "";
}

// The documents (SeqDoctoEstab) of the printed document lines, in order.
std::string Documentos(const TkpxReport& relatorio, int secao) {
    // Joins the SeqDoctoEstab of every printed section of that number with single spaces in event
    // order, e.g. "1 3 4 7 8"; gives "" when the section never printed.
    std::string documentos;
    for (const TkpxEvent& evento : relatorio.Events())
        if (const auto* impressa = std::get_if<TkpxSectionPrinted>(&evento); impressa && impressa->Section == secao)
            documentos += (documentos.empty() ? "" : " ") + Valor(impressa->Row, "SeqDoctoEstab");
    return documentos;
}

// Keeps only the last progress event; a default TkpxProgress when the report raised none.
TkpxProgress UltimoProgresso(const TkpxReport& relatorio) {
    TkpxProgress ultimo;
    for (const TkpxEvent& evento : relatorio.Events())
        if (const auto* progresso = std::get_if<TkpxProgress>(&evento)) ultimo = *progresso;
    return ultimo;
}

}  // namespace

// The member rebuilds the database from documentos.sql for every test, so the UPDATEs of one test
// never reach another.
class DocumentListings : public ::testing::Test {
protected:
    TestDatabase database{"documentos.sql"};
};

TEST_F(DocumentListings, DueByEstablishmentInBothModes) {
    const std::string plugin = "vLumOREstabDoctoVenc";
    ExpectGoldenTranscript({plugin, kDiaEmissao, golden(plugin, "diaemissao.jsonl")});
    ExpectGoldenTranscript({plugin, kPeriodoMarco, golden(plugin, "periodo.jsonl")});
    ExpectGoldenText({plugin, kDiaEmissao, golden(plugin, "diaemissao.txt")});
    ExpectGoldenText({plugin, kPeriodoMarco, golden(plugin, "periodo.txt")});
}

// Documents 2, 5, 6 and 9 are read but not listed: progress ends at 5 done of 9 read, so only
// listed rows advance Done.
TEST_F(DocumentListings, DuePeriodIncludesBothEndsAndCountsOnlyListedRows) {
    PrintedReport periodo = Imprimir("vLumOREstabDoctoVenc", kPeriodoMarco);
    // Due on 31/03 (1) and on 01/03 (3), and within March (4, 7, 8); 2, 5, 6 and 9 fall outside.
    EXPECT_EQ(Documentos(*periodo.Report, 8), "1 3 4 7 8");
    EXPECT_EQ(UltimoProgresso(*periodo.Report).Done, 5);
    EXPECT_EQ(UltimoProgresso(*periodo.Report).Total, 9);
    // In the issue-day mode the period is ignored and all nine documents print in section 8, while
    // section 9 prints only for documents 1, 6 and 9.
    PrintedReport diaEmissao = Imprimir("vLumOREstabDoctoVenc", kDiaEmissao);
    EXPECT_EQ(Documentos(*diaEmissao.Report, 8), "1 2 3 4 5 6 7 8 9");
    EXPECT_EQ(Documentos(*diaEmissao.Report, 9), "1 6 9");
}

TEST_F(DocumentListings, HeadingOnTheFirstRowOfEveryKeyAndRegistrationByTheLastKnownKind) {
    PrintedReport impresso = Imprimir("vLumOREstabDoctoVenc", kDiaEmissao);
    std::vector<std::pair<std::string, std::string>> linhas;  // heading, registration
    for (const TkpxEvent& evento : impresso.Report->Events())
        if (const auto* impressa = std::get_if<TkpxSectionPrinted>(&evento); impressa && impressa->Section == 8)
            linhas.emplace_back(Valor(impressa->Params, "pEmpresaEstab"), Valor(impressa->Captions, "Step_1.Inscrfederal"));
    const std::vector<std::pair<std::string, std::string>> esperadas = {
        {"0001/0001 Alfa Comércio Ltda/Matriz", "11222333000181"},  // kind 0 on the first row: as stored
        {"", "11222333000181"},                                     // same key
        {"0001/0001 Alfa Comércio Ltda/Matriz", "11222333000181"},  // only the document type changes
        {"0001/0002 Alfa Comércio Ltda/Filial Centro", "11.222.333/0002-62"},
        {"0002/0001 Beta Serviços Ltda/Sede", "123.456.789-09"},
        {"0002/0002 Beta Serviços Ltda/Obra Norte", "12.345.67890/12"},
        {"0002/0003 Beta Serviços Ltda/Depósito", "44.555.666/0001-00"},
        {"0002/0004 Beta Serviços Ltda/Quiosque", "44.555.666/0002-72"},  // kind 0 after a CNPJ
        {"0002/0005 Beta Serviços Ltda/Escritório", "987.654-3"},         // a CPF that is none
    };
    EXPECT_EQ(linhas, esperadas);
}

TEST_F(DocumentListings, DueByDocumentTypeInBothModes) {
    const std::string plugin = "vLumORDoctoEstabVenc";
    ExpectGoldenTranscript({plugin, kDiaEmissao, golden(plugin, "diaemissao.jsonl")});
    ExpectGoldenTranscript({plugin, kPeriodoMarco, golden(plugin, "periodo.jsonl")});
    ExpectGoldenText({plugin, kPeriodoMarco, golden(plugin, "periodo.txt")});
    PrintedReport periodo = Imprimir(plugin, kPeriodoMarco);
    // Grouping by document type brings document 3 after 8, and the period lines print in section
    // 10 while section 8 prints nothing.
    EXPECT_EQ(Documentos(*periodo.Report, 10), "1 4 7 8 3");
    EXPECT_EQ(Documentos(*periodo.Report, 8), "");
    EXPECT_EQ(UltimoProgresso(*periodo.Report).Done, 9);  // every row counts here
}

TEST_F(DocumentListings, RequestedListingsSelectBySolicitadoAndPending) {
    // One row of the table: the two parameters as passed, then the expected document order of the
    // listing by establishment and of the listing by document type.
    struct Caso {
        std::string pEnviada, pDocto, porFilial, porTipo;
    };
    // Solicitado by establishment order: 1 T, 2 T, 3 F, 4 T, 5 F, 6 F, 7 (2: as 6) F, 8 T, 9 T;
    // by document-type order document 7 follows 4 and counts as requested. Requests answered: 2, 4, 5.
    const std::vector<Caso> casos = {
        {"1", "1", "1 2 4 8 9", "1 2 4 7 8 9"},
        {"2", "1", "3 5 6 7", "3 5 6"},
        {"1;2", "1", "1 2 3 4 5 6 7 8 9", "1 2 4 7 8 3 5 6 9"},
        {" ;1", "1", "1 2 3 4 5 6 7 8 9", "1 2 4 7 8 3 5 6 9"},
        {"4", "1", "1 2 4 8 9", "1 2 4 7 8 9"},
        {"", "1", "1 2 4 8 9", "1 2 4 7 8 9"},
        {"1", "0", "1 8 9", "1 7 8 9"},
        {"2", "0", "3 6 7", "3 6"},
        {"1;2", "0", "1 3 6 7 8 9", "1 7 8 3 6 9"},
        {" ;1", "0", "1 3 6 7 8 9", "1 7 8 3 6 9"},
        {"4", "0", "1 8 9", "1 7 8 9"},
        {"", "0", "1 8 9", "1 7 8 9"},
    };
    // ImprimirSemHost passes " ;1" and "" untrimmed and unchecked; the table shows " ;1" selecting
    // like "1;2", and "4" and "" like "1". pDocto 0 drops the answered requests, e.g. "1 2 4 8 9"
    // becomes "1 8 9".
    for (const Caso& caso : casos) {
        SCOPED_TRACE("pEnviada '" + caso.pEnviada + "', pDocto " + caso.pDocto);
        const ParameterValues parametros = {{"pEnviada", caso.pEnviada}, {"pDocto", caso.pDocto}};
        PrintedReport porFilial = ImprimirSemHost("vLumOREstabDoctoSolicPendente", parametros);
        EXPECT_EQ(Documentos(*porFilial.Report, 8), caso.porFilial);
        PrintedReport porTipo = ImprimirSemHost("vLumORDoctoEstabSolicPendente", parametros);
        EXPECT_EQ(Documentos(*porTipo.Report, 8), caso.porTipo);
    }
}

TEST_F(DocumentListings, RequestedListingsTitlesAndLines) {
    for (const std::string plugin : {"vLumOREstabDoctoSolicPendente", "vLumORDoctoEstabSolicPendente"}) {
        SCOPED_TRACE(plugin);
        ExpectGoldenTranscript({plugin, {{"pEnviada", "1;2"}, {"pDocto", "1"}}, golden(plugin, "todos.jsonl")});
        ExpectGoldenTranscript({plugin, {{"pEnviada", "1"}, {"pDocto", "0"}}, golden(plugin, "pendentes.jsonl")});
    }
    ExpectGoldenText({"vLumORDoctoEstabSolicPendente", {{"pEnviada", "1;2"}, {"pDocto", "1"}},
                      golden("vLumORDoctoEstabSolicPendente", "todos.txt")});
}

TEST_F(DocumentListings, IssuedListings) {
    for (const std::string plugin : {"vLumORDoctoEstabEmit", "vLumOREstabDoctoEmit"}) {
        SCOPED_TRACE(plugin);
        ExpectGoldenTranscript({plugin, {}, golden(plugin, "emitidos.jsonl")});
        ExpectGoldenText({plugin, {}, golden(plugin, "emitidos.txt")});
        // The issued listings read only three rows, so Total is 3 in both orders.
        EXPECT_EQ(UltimoProgresso(*Imprimir(plugin, {}).Report).Total, 3);  // documents 2, 4 and 7
    }
}

TEST_F(DocumentListings, StoredTextsShapedLikeFieldReferencesPrintAsTheyStand) {
    // Both stored texts look like a field reference; the expectations below require each to print
    // as the literal text, not as the company name.
    database.Execute("UPDATE TIPODOCTO SET DESCRTIPODOCTO = '[Step_1.NomeEmpresa]' WHERE CODIGOTIPODOCTO = 1; "
                     "UPDATE ESTAB SET INSCRFEDERAL = '[Step_1.NomeEmpresa]' WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 1");
    // The first issued document is 2, of type 1 and establishment 1 / 1 (registration of kind 0).
    const auto primeiraLinha = [](const std::string& plugin) {
        // Returns the captions of the first section 8 printed, or empty pairs when none printed.
        const PrintedReport impresso = Imprimir(plugin, {});
        for (const TkpxEvent& evento : impresso.Report->Events())
            if (const auto* secao = std::get_if<TkpxSectionPrinted>(&evento); secao && secao->Section == 8)
                return secao->Captions;
        return TkpxPairs{};
    };
    EXPECT_EQ(Valor(primeiraLinha("vLumORDoctoEstabEmit"), "Step_1.Descrtipodocto"), "[Step_1.NomeEmpresa]");
    EXPECT_EQ(Valor(primeiraLinha("vLumOREstabDoctoEmit"), "Step_1.Inscrfederal"), "[Step_1.NomeEmpresa]");
}

TEST_F(DocumentListings, MalformedDateStopsThePeriodModeAtTheFirstRow) {
    for (const std::string plugin : {"vLumOREstabDoctoVenc", "vLumORDoctoEstabVenc"}) {
        try {
            // Reaching ADD_FAILURE means printing finished without the expected conversion error.
            ImprimirSemHost(plugin, {{"pDiaEmissao", "0"}, {"pDataIni", "01/03/2025"}, {"pDataFim", "março"}});
            ADD_FAILURE() << plugin;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), "'março' não é uma data válida") << plugin;
        }
    }
}

TEST(DocumentListingsEmpty, EmptyDataSetWithEmptyDatesPrintsNothing) {
    // A separate empty database, not the fixture member; with period mode and both dates empty the
    // report raises no events at all, not even progress.
    TestDatabase vazio("documentosvazio.sql");
    for (const std::string plugin : {"vLumOREstabDoctoVenc", "vLumORDoctoEstabVenc"}) {
        PrintedReport impresso = Imprimir(plugin, {{"pDiaEmissao", "0"}, {"pDataIni", ""}, {"pDataFim", ""}});
        EXPECT_TRUE(impresso.Report->Events().empty()) << plugin;
    }
}
