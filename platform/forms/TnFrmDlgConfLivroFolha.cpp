/*
 * Builds the dialog's nine-field in-memory table at construction and flags a reload whenever a
 * company or establishment text is set. On ShowModal it refills the table from the database, then
 * hands the form to the modal driver. Editar finds a row by company and establishment codes and
 * writes its book, page and index.
 */
#include "platform/forms/TnFrmDlgConfLivroFolha.h"

#include "platform/data/Nutildb.h"
#include "platform/util/Nutilinclusao.h"
#include "platform/util/SysUtils.h"

namespace {

constexpr const char* kEstabelecimentos =
    "select E.CODIGOEMPRESA, E.NOMEEMPRESA, E.LOGOTIPOEMPRESA, F.CODIGOESTAB, F.APELIDOESTAB from EMPRESA E"
    " join ESTAB F on E.CODIGOEMPRESA = F.CODIGOEMPRESA where 0 = 0";

}  // namespace

TnFrmDlgConfLivroFolha::TnFrmDlgConfLivroFolha(TObject*) {
    TFieldDefs& campos = tabela_.FieldDefs();
    campos.Add("CHAVE", TFieldType::ftString);
    campos.Add("CODIGOEMPRESA", TFieldType::ftInteger);
    campos.Add("NOMEEMPRESA", TFieldType::ftString);
    campos.Add("LOGOTIPOEMPRESA", TFieldType::ftBlob);
    campos.Add("CODIGOESTAB", TFieldType::ftInteger);
    campos.Add("APELIDOESTAB", TFieldType::ftString);
    campos.Add("LIVRO", TFieldType::ftInteger);
    campos.Add("FOLHA", TFieldType::ftInteger);
    campos.Add("INDICE", TFieldType::ftInteger);
    // CreateDataSet runs after every Add, and the AppendRecord in Carregar passes its values in
    // exactly this field order.
    tabela_.CreateDataSet();
}

TnFrmDlgConfLivroFolha::~TnFrmDlgConfLivroFolha() = default;

void TnFrmDlgConfLivroFolha::SetCodigoEmpresa(const std::string& codigoEmpresa) {
    codigoEmpresa_ = codigoEmpresa;
    carregar_ = true;
}

void TnFrmDlgConfLivroFolha::SetCodigoEstab(const std::string& codigoEstab) {
    codigoEstab_ = codigoEstab;
    carregar_ = true;
}

void TnFrmDlgConfLivroFolha::Carregar() {
    std::string sql = kEstabelecimentos;
    // The fixed "where 0 = 0" lets each text returned by FilterInterval be appended directly,
    // whether or not the other filter added anything.
    sql += Nutilinclusao::FilterInterval({"E.CODIGOEMPRESA"}, codigoEmpresa_, {1}, true, 1);
    sql += Nutilinclusao::FilterInterval({"F.CODIGOESTAB"}, codigoEstab_, {1}, true, 1);
    const Nutildb::TnSQLDataSet linhas = Nutildb::ExecutarSQL(sql + " order by E.CODIGOEMPRESA, F.CODIGOESTAB");
    // Every row gets the same key, the two inclusion texts joined by ';'; for example, company "1"
    // and establishment "2-5" give "1;2-5".
    const std::string chave = codigoEmpresa_ + ";" + codigoEstab_;
    // Old rows are dropped first, so a reload never mixes rows from earlier texts.
    tabela_.EmptyDataSet();
    int indice = 0;
    // LIVRO and FOLHA start at 0, and INDICE numbers the rows 1, 2, 3 and so on in query order.
    for (linhas->First(); !linhas->Eof(); linhas->Next())
        tabela_.AppendRecord({Variant(chave), linhas->Fields(0)->Value(), linhas->Fields(1)->Value(),
                              linhas->Fields(2)->Value(), linhas->Fields(3)->Value(), linhas->Fields(4)->Value(), Variant(0),
                              Variant(0), Variant(++indice)});
    // Cleared only after a load succeeds, so if the query throws, the next ShowModal loads again.
    carregar_ = false;
}

void TnFrmDlgConfLivroFolha::Editar(int codigoEmpresa, int codigoEstab, int livro, int folha, int indice) {
    TField& empresa = *tabela_.FieldByName("CODIGOEMPRESA");
    TField& estab = *tabela_.FieldByName("CODIGOESTAB");
    // The scan leaves the cursor on the edited row, and when codes repeat, the first match wins.
    for (tabela_.First(); !tabela_.Eof(); tabela_.Next()) {
        if (empresa.AsInteger() != codigoEmpresa || estab.AsInteger() != codigoEstab) continue;
        tabela_.Edit();
        tabela_.FieldByName("LIVRO")->SetAsInteger(livro);
        tabela_.FieldByName("FOLHA")->SetAsInteger(folha);
        tabela_.FieldByName("INDICE")->SetAsInteger(indice);
        tabela_.Post();
        return;
    }
    // Also reached on an empty table, for example before any ShowModal has loaded rows.
    throw Exception("O estabelecimento " + IntToStr(codigoEmpresa) + "/" + IntToStr(codigoEstab) +
                    " não está na configuração de livro e folha.");
}

TModalResult TnFrmDlgConfLivroFolha::ShowModal() {
    // Loads only when a setter ran since the last load; a dialog never given texts shows its table
    // as it is.
    if (carregar_) Carregar();
    return TForm::ShowModal();
}
