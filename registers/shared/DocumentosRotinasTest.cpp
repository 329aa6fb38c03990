// The routines the document listings share, on small in-memory data sets: the selection by
// Solicitado, the document key and the registration kind carried between rows.

#include <gtest/gtest.h>

#include "registers/shared/DocumentosChave.h"
#include "registers/shared/DocumentosInscricao.h"
#include "registers/shared/DocumentosSolicitados.h"

namespace {

// Rows of Solicitado and the request date (empty text: none).
std::unique_ptr<TnClientDataSet> Solicitacoes(const std::vector<std::pair<int, std::string>>& linhas) {
    auto dados = std::make_unique<TnClientDataSet>();
    dados->FieldDefs().Add("Solicitado", TFieldType::ftInteger);
    dados->FieldDefs().Add("DataSolicDocto", TFieldType::ftString, 10);
    dados->CreateDataSet();
    for (const auto& [solicitado, data] : linhas)
        dados->AppendRecord({Variant(int64_t{solicitado}), data.empty() ? Variant() : Variant(data)});
    return dados;
}

// Which rows the filter lists, as "1" and "0" in row order.
std::string Listadas(TnClientDataSet& dados, const std::string& pEnviada, const std::string& pDocto) {
    TnFiltroSolicitados filtro(dados, pEnviada, pDocto, "DataSolicDocto");
    std::string listadas;
    for (dados.First(); !dados.Eof(); dados.Next()) listadas += filtro.Listada() ? "1" : "0";
    return listadas;
}

}  // namespace

TEST(DocumentosSolicitados, SelectionBySumOfTheChosenItems) {
    // Solicitado 1, 0, 1, 0: requested, not requested, requested, not requested.
    auto dados = Solicitacoes({{1, ""}, {0, ""}, {1, ""}, {0, ""}});
    const std::vector<std::pair<std::string, std::string>> casos = {
        {"1", "1010"},    {"2", "0101"},  {"1;2", "1111"}, {" ;1", "1111"}, {" ", "1111"},
        {"1;1", "0101"},  {"4", "1010"},  {"", "1010"},    {"0", "1010"},   {"x;2", "0101"},
        {"-1", "1010"},   {"2; ", "0101"}, {"3", "1111"},
    };
    for (const auto& [pEnviada, esperado] : casos) EXPECT_EQ(Listadas(*dados, pEnviada, "1"), esperado) << "'" << pEnviada << "'";
}

TEST(DocumentosSolicitados, OtherValuesTakeThePreviousRowsAndPendingSkipsAnsweredRequests) {
    // A Solicitado of 2 or 5 counts as the row before it; requested before the first row.
    auto dados = Solicitacoes({{5, ""}, {0, ""}, {2, ""}, {1, "2025-03-01"}, {2, ""}, {0, "2025-03-02"}});
    EXPECT_EQ(Listadas(*dados, "1", "1"), "100110");
    EXPECT_EQ(Listadas(*dados, "2", "1"), "011001");
    // Pending only: rows with a request date are skipped whatever Solicitado holds.
    EXPECT_EQ(Listadas(*dados, "1", "0"), "100010");
    EXPECT_EQ(Listadas(*dados, "1;2", "0"), "111010");
}

TEST(DocumentosChave, FirstRowWithCodesZeroRepeatsAndAnyCodeChangesTheKey) {
    TnClientDataSet dados;
    for (const char* campo : {"CodigoEmpresa", "CodigoEstab", "CodigoTipoDocto"}) dados.FieldDefs().Add(campo, TFieldType::ftInteger);
    dados.CreateDataSet();
    for (const auto& [empresa, estab, tipo] : std::vector<std::tuple<int64_t, int64_t, int64_t>>{
             {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {1, 1, 1}, {1, 1, 2}, {1, 2, 2}, {2, 2, 2}})
        dados.AppendRecord({Variant(empresa), Variant(estab), Variant(tipo)});
    TnChaveDocto chave(dados);
    std::string mudancas;
    for (dados.First(); !dados.Eof(); dados.Next()) mudancas += chave.Mudou() ? "1" : "0";
    EXPECT_EQ(mudancas, "0010111");
}

TEST(DocumentosInscricao, KindOutsideOneToThreeKeepsTheLastKindAndStartsUnknown) {
    TnClientDataSet dados;
    dados.FieldDefs().Add("TipoInscr", TFieldType::ftInteger);
    dados.FieldDefs().Add("InscrFederal", TFieldType::ftString, 20);
    dados.FieldDefs().Add("CodigoEmpresa", TFieldType::ftInteger);
    dados.CreateDataSet();
    const std::vector<std::tuple<int64_t, std::string, std::string>> linhas = {
        {0, "11222333000181", "11222333000181"},    // no kind yet: as stored
        {1, "11222333000181", "11.222.333/0001-81"},
        {0, "11222333000262", "11.222.333/0002-62"},  // the CNPJ before it
        {2, "12345678909", "123.456.789-09"},
        {7, "98765432100", "987.654.321-00"},         // the CPF before it
        {3, "123456789012", "12.345.67890/12"},
        {-1, "111222333444", "11.122.23334/44"},
    };
    for (const auto& [tipo, numero, esperado] : linhas) dados.AppendRecord({Variant(tipo), Variant(numero), Variant(int64_t{1})});
    TnInscricaoDocto inscricao(dados);
    dados.First();
    for (const auto& [tipo, numero, esperado] : linhas) {
        EXPECT_EQ(inscricao.Formatar(false), esperado) << tipo << " " << numero;
        dados.Next();
    }
}
