// Stock movement from a date on: per material its balance before the date, then every entry
// and exit with the running balance.

#include "frame/kpxBaseDllReg.h"
#include "platform/data/Nutildb.h"
#include "platform/util/Nutil.h"
#include "platform/util/SysUtils.h"

namespace {

// The quantity requisitioned before the date (negative) and the quantity entered by invoices
// before it, for the material of the parameter.
std::string ConsultaSaldoAnterior(const std::string& data) {
    // The date is concatenated into the text as an SQL literal, while the material is the bound
    // parameter used in both halves. The first half negates the requisitioned sum. Union drops
    // rows with equal values; the two halves can only match when both sums are equal, and either
    // way the dropped row would have added 0.
    return "select (sum(QTDEMATL) * -1) QTD from REQITEMESTALMOX I join REQESTALMOX R on (R.NUMEROREQEST = "
           "I.NUMEROREQEST)  where R.DATAREQ < " + data + " and I.CODIGOMATLESCRIT = :pCodigomatlEscrit " +
           " union " + "select sum(QTDEMATLCONV) QTD" + " from ITEMNEESCRIT I " + "join NOTAENTRESCRIT N " +
           "on (N.CODIGOPESSOA = I.CODIGOPESSOA) " + "and (N.NUMERONE = I.NUMERONE) " + "and (N.SERIENE = I.SERIENE) " +
           " where N.DATAENTRADANE < " + data + " and I.CODIGOMATLESCRIT = :pCodigomatlEscrit ";
}

// Quantities print with nine decimals.
std::string Quantidade(double valor) { return FormatFloat("#0.000000000", valor); }

}  // namespace

class TvLumORMovimentoEstoque : public TkpxBaseDll {
public:
    using TkpxBaseDll::TkpxBaseDll;

    std::string Versao() override { return "[versao: 1.0.0.0]"; }
    void DoParamChange(TObject*, TkqdParamItem*) override {}
    void DoParamEnter(TObject*, TkqdParamItem*) override {}
    void DoParamExit(TObject*, TkqdParamItem*) override {}

    void ImprimirInterno() override {
        // pDataIni is converted into a date literal once, so the query text is the same for every
        // material.
        const std::string consulta =
            ConsultaSaldoAnterior(Nutil::ValorParaSQL(Variant(Report()->GetParams()->GetValues("pDataIni")), TFieldType::ftDate));
        // This stays empty until the first material needs its opening balance. It is released
        // after the loop.
        Nutildb::TnSQLDataSet saldoAnterior;

        // The balance of the material before the date: the sum of the query's rows.
        const auto calcularSaldoAnterior = [&](const Variant& material) {
            // The first call opens the query. Later calls refresh the same dataset with the new
            // material instead of opening another one.
            if (!saldoAnterior)
                saldoAnterior = Nutildb::ExecutarSQL(consulta, {material}, false, true, 10, "", nullptr, true);
            else
                Nutildb::RefreshSQL(*saldoAnterior, {material}, true);
            TField& quantidade = *saldoAnterior->FieldByName("QTD");
            double saldo = 0;
            // The opening balance is the sum of the rows. For example, Caneta has 20 entered and 5
            // requisitioned, which gives -5 + 20 = 15.
            for (saldoAnterior->First(); !saldoAnterior->Eof(); saldoAnterior->Next()) saldo += quantidade.AsFloat();
            return saldo;
        };

        TnClientDataSet& movimentos = *DataSet();
        TField& material = *movimentos.FieldByName("CodigoMatlEscrit");
        TField& data = *movimentos.FieldByName("DataEntradaNE");
        TField& entradaSaida = *movimentos.FieldByName("EntradaSaida");
        TField& quantidade = *movimentos.FieldByName("QtdeMatlConv");
        TField& numero = *movimentos.FieldByName("NumeroNE");
        TField& serie = *movimentos.FieldByName("SerieNE");
        TField& fornecedor = *movimentos.FieldByName("NomePessoa");

        movimentos.First();
        const int total = movimentos.RecordCount();
        int lidas = 0;
        int materialAnterior = 0;
        // Starting at 0, together with materialAnterior at 0, makes the first row print both its
        // date and the material header.
        TDateTime dataAnterior = 0;
        double saldo = 0;
        while (!movimentos.Eof()) {
            const int codigo = material.AsInteger();
            const TDateTime dataMovimento = data.AsDateTime();
            // A date prints on the first movement of that date within a material. A new material
            // prints its date again even if it equals the previous row's date.
            if (dataMovimento != dataAnterior || codigo != materialAnterior) {
                RepParam("pData", data.DisplayText());
                dataAnterior = dataMovimento;
            } else {
                RepParam("pData", "");
            }
            if (codigo != materialAnterior) {
                // Section 12 closes the previous material. There is none before the first
                // material, and none after the last, because the loop ends without printing it.
                if (materialAnterior != 0) RepPrintSection(12);
                // The running balance restarts at each material's opening balance.
                saldo = calcularSaldoAnterior(material.Value());
                RepParam("pSaldoAnterior", Quantidade(saldo));
                RepPrintSection(9);
                RepPrintSection(11);
                materialAnterior = codigo;
            }
            const double qtde = quantidade.AsFloat();
            // An EntradaSaida of 1 is an entry, whose document shows number, series and supplier.
            // Any other value is an exit, which shows only the number.
            if (entradaSaida.AsInteger() == 1) {
                RepParam("pDocumento", numero.AsString() + ", " + serie.AsString() + ", " + fornecedor.AsString());
                RepParam("pEntrada", Quantidade(qtde));
                RepParam("pSaida", "");
                saldo += qtde;
            } else {
                RepParam("pDocumento", numero.AsString());
                RepParam("pSaida", Quantidade(qtde));
                RepParam("pEntrada", "");
                saldo -= qtde;
            }
            // This is the running balance after the current movement.
            RepParam("pSaldo", Quantidade(saldo));
            RepPrintSection(10);
            RepShowProgress(++lidas, total);
            movimentos.Next();
        }
        Nutildb::DestruirSQL(saldoAnterior);
    }
};

VLUM_REGISTRAR_CLASSE(TvLumORMovimentoEstoque)
