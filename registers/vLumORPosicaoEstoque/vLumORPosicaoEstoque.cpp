// Stock position at a date: one line per material with its balance, marks for a balance below
// the minimum or above the maximum, and the unit value at the last purchase price.

#include "frame/kpxBaseDllReg.h"
#include "platform/data/Nutildb.h"
#include "platform/util/Nutil.h"
#include "platform/util/SysUtils.h"
#include "registers/shared/SaldoMateriaisEstoque.h"

namespace {

// For every material, the items of its invoices entered on its last entry date up to the
// position date.
constexpr const char* kUltimasCompras =
    "select i.CodigoMatlEscrit, i.valorUnitMatl, i.qtdematl, i.qtdematlconv from ItemNEEscrit i join NOTAENTRESCRIT n "
    "on i.CODIGOPESSOA=n.CODIGOPESSOA and i.NUMERONE=n.NUMERONE and i.SERIENE=n.SERIENE where n.DATAENTRADANE = "
    "(select max(NN.DATAENTRADANE) from NOTAENTRESCRIT NN join ItemNEEscrit ii on ii.CODIGOPESSOA = nn.CODIGOPESSOA "
    "and ii.NUMERONE=nn.NUMERONE and ii.SERIENE=nn.SERIENE where cast(NN.DATAENTRADANE as Date) <= :dataPosicaoEstoque "
    "and i.CodigoMatlEscrit = ii.CodigoMatlEscrit group by ii.CODIGOMATLESCRIT) GROUP BY i.CodigoMatlEscrit, "
    "i.valorUnitMatl, i.qtdematl, i.qtdematlconv order by 1";

// What the line of the material being added up needs once its balance is known.
struct MaterialPosicao {
    // This is set from the quantity of the material's first row, read as an integer.
    bool semMovimento = false;
    double estoqueMinimo = 0;
    double estoqueMaximo = 0;
    // This is false when FindKey finds no purchase of the material up to the position date. The
    // unit value is then 0.
    bool temUltimaCompra = false;
    double ultimoCusto = 0;
    double qtdeCompra = 0;
    double qtdeCompraConvertida = 0;
};

}  // namespace

class TvLumORPosicaoEstoque : public TkpxBaseDll {
public:
    using TkpxBaseDll::TkpxBaseDll;

    std::string Versao() override { return "[versao: 1.0.0.0]"; }
    void DoParamChange(TObject*, TkqdParamItem*) override {}
    void DoParamEnter(TObject*, TkqdParamItem*) override {}
    void DoParamExit(TObject*, TkqdParamItem*) override {}

    void ImprimirInterno() override {
        const TkqdPowerParam& params = *Report()->GetParams();
        const TDateTime dataPosicao = StrToDate(params.GetValues("pDataEmissao"));
        // Trim lets a padded value such as " 1 " count as 1.
        const bool listarZerado = Trim(params.GetValues("pListarZerado")) == "1";

        // The subquery casts the entry date to Date, so a purchase made at any time on the
        // position date counts.
        Nutildb::TnSQLDataSet compras = Nutildb::ExecutarSQL(kUltimasCompras, {Variant::FromDate(dataPosicao)}, true,
                                                             false, -1, "", nullptr, true);
        // The index lets FindKey locate a material's rows by its code. When a material has several
        // items on its last date, the test expects the first price.
        compras->SetIndexFieldNames("CodigoMatlEscrit");
        TField& valorUnitario = *compras->FieldByName("valorUnitMatl");
        TField& qtdeCompra = *compras->FieldByName("qtdematl");
        TField& qtdeConvertida = *compras->FieldByName("qtdematlconv");

        TnClientDataSet& movimentos = *DataSet();
        TField& codigo = *movimentos.FieldByName("CODIGOMATLESCRIT");
        TField& quantidade = *movimentos.FieldByName("QTDEMATLCONV");
        TField& minimo = *movimentos.FieldByName("ESTOQUEMINIMO");
        TField& maximo = *movimentos.FieldByName("ESTOQUEMAXIMO");
        TField& descricao = *movimentos.FieldByName("DESCRMATLESCRIT");
        TField& unidade = *movimentos.FieldByName("SIGLAUNIDMED");

        MaterialPosicao material;
        // The function does nothing unless called with true. Then it prints the current row's
        // header parameters and resets the material state.
        const auto iniciarMaterial = [&](bool novoMaterial) {
            if (!novoMaterial) return;
            RepParam("pCodigoMatl", codigo.AsString());
            RepParam("pDescrMatl", descricao.DisplayText());
            RepParam("pSiglaUnid", unidade.DisplayText());
            RepParam("pEstoqueMinimo", minimo.DisplayText());
            RepParam("pEstoqueMaximo", maximo.DisplayText());
            // The reset keeps a material with no purchase from inheriting the previous material's
            // cost.
            material = MaterialPosicao{};
            material.semMovimento = quantidade.AsInteger() == 0;
            material.estoqueMinimo = minimo.AsFloat();
            material.estoqueMaximo = maximo.AsFloat();
            material.temUltimaCompra = compras->FindKey({Variant(codigo.AsString())});
            if (material.temUltimaCompra) {
                material.ultimoCusto = valorUnitario.AsFloat();
                material.qtdeCompra = qtdeCompra.AsFloat();
                material.qtdeCompraConvertida = qtdeConvertida.AsFloat();
            }
        };
        const auto imprimirPosicaoMaterial = [&](int anterior, double saldo) {
            if (anterior == 0) return;
            // A zero balance is skipped unless pListarZerado is 1 or the material has no movement.
            // Materials without movement go on to the next check.
            if (saldo == 0 && !listarZerado && !material.semMovimento) return;
            // Only a pListaSemMov of exactly "0" hides materials without movement.
            if (material.semMovimento && params.GetValues("pListaSemMov") == "0") return;
            // Both marks are cleared on every line, so a mark never carries over to the next
            // material.
            RepParam("R1", "");
            RepParam("R2", "");
            // The minimum is checked first, so a line gets at most one mark. A balance equal to a
            // limit gets none.
            if (material.estoqueMinimo > saldo)
                RepParam("R1", "*");
            else if (saldo > material.estoqueMaximo)
                RepParam("R2", "*");
            // A purchase that gives no conversion factor (a zero quantity) gives the unit value 0.
            const double fator = Nutil::Dividir(material.qtdeCompraConvertida, material.qtdeCompra);
            // For example, a unit value of 90 for a quantity of 1 that converts to 10 gives a
            // factor of 10, and a stock unit value of 9.
            const double valorUnitarioEstoque = material.temUltimaCompra ? Nutil::Dividir(material.ultimoCusto, fator) : 0;
            RepParam("pSaldo", FormatFloat("#,###,##0.00", saldo));
            // The unit value prints with six decimals.
            RepParam("pVlrEstoqueUltCusto", FormatFloat("#,###,##0.000000", valorUnitarioEstoque));
            RepPrintSection(8);
        };
        PercorrerSaldoMateriais(*this, iniciarMaterial, imprimirPosicaoMaterial);
    }
};

VLUM_REGISTRAR_CLASSE(TvLumORPosicaoEstoque)
