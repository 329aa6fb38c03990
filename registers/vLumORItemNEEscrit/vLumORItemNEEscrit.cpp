// Incoming invoices of material with their items: each invoice with the total of its items,
// then the totals of the invoice values and of the item values.

#include "frame/kpxBaseDllReg.h"
#include "platform/data/Nutildb.h"
#include "platform/util/SysUtils.h"

namespace {

// An invoice is identified by person, number and series. The defaulted equality compares all
// three.
struct ChaveNota {
    int pessoa = 0;
    int numero = 0;
    std::string serie;
    bool operator==(const ChaveNota&) const = default;
};

// Totals print with thousands grouping and two decimals.
std::string Valor(double valor) { return FormatFloat("#,##0.00", valor); }

}  // namespace

class TvLumORItemNEEscrit : public TkpxBaseDll {
public:
    using TkpxBaseDll::TkpxBaseDll;

    std::string Versao() override { return "[versao: 1.1.4.0]"; }
    void DoParamChange(TObject*, TkqdParamItem*) override {}
    void DoParamEnter(TObject*, TkqdParamItem*) override {}
    void DoParamExit(TObject*, TkqdParamItem*) override {}

    void ImprimirInterno() override {
        TnClientDataSet& itens = *DataSet();
        // The clone holds the same items under its own cursor. Summing an invoice's items
        // therefore never moves the cursor of the main dataset.
        const std::unique_ptr<TnClientDataSet> notas = Nutildb::CloneCDS(itens);
        // With this index, FindKey lands on an invoice's first item, and the rest of that
        // invoice's items follow it.
        notas->SetIndexFieldNames("CodigoPessoa;NumeroNE;SerieNE");
        const auto chaveDe = [](const TnClientDataSet& dados) {
            return ChaveNota{dados.FieldByName("CodigoPessoa")->AsInteger(), dados.FieldByName("NumeroNE")->AsInteger(),
                             dados.FieldByName("SerieNE")->AsString()};
        };
        TField& totalItemClone = *notas->FieldByName("TotalMatl");
        TField& valorNota = *itens.FieldByName("ValorNE");

        // The key starts as pessoa 0, numero 0 and an empty serie, so any first row with a
        // different key opens an invoice.
        ChaveNota anterior;
        double totalNotas = 0;
        double totalItens = 0;
        itens.First();
        const int total = itens.RecordCount();
        int lidas = 0;
        while (!itens.Eof()) {
            const ChaveNota chave = chaveDe(itens);
            // A new invoice starts whenever the key changes. If an invoice's rows are not
            // consecutive in the main dataset, the invoice is printed again.
            if (!(chave == anterior)) {
                // The clone's cursor stays on its last row at the end, so the sum stops there.
                double itensNota = 0;
                notas->FindKey({chave.pessoa, chave.numero, Variant(chave.serie)});
                // The sum stops at the first row with another key, or at the end of the clone.
                while (!notas->Eof() && chaveDe(*notas) == chave) {
                    itensNota += totalItemClone.AsFloat();
                    notas->Next();
                }
                RepParam("pTotaItensNota", Valor(itensNota));
                // Section 10 is skipped whenever anterior.pessoa is 0. That holds for the first
                // invoice, and also right after an invoice of supplier 0.
                if (anterior.pessoa != 0) RepPrintSection(10);
                RepPrintSection(9);
                // ValorNE is read on the invoice's first item row, so each invoice value counts
                // once in the total.
                totalNotas += valorNota.AsFloat();
                totalItens += itensNota;
                anterior = chave;
            }
            RepPrintSection(8);
            RepShowProgress(++lidas, total);
            itens.Next();
        }
        // With no rows, sections 10 and 11 still print, with totals of 0,00.
        RepPrintSection(10);
        RepParam("pDescrTotal", "Total:");
        RepParam("pTotalNotas", Valor(totalNotas));
        RepParam("pTotalItens", Valor(totalItens));
        RepPrintSection(11);
    }
};

VLUM_REGISTRAR_CLASSE(TvLumORItemNEEscrit)
