// Materials whose balance lies above their maximum stock (pTipoEstoque 1) or below their
// minimum stock (any other integer).

#include "frame/kpxBaseDllReg.h"
#include "platform/util/SysUtils.h"
#include "registers/shared/SaldoMateriaisEstoque.h"

class TvLumOREstoqueMaximo : public TkpxBaseDll {
public:
    using TkpxBaseDll::TkpxBaseDll;

    std::string Versao() override { return "[versao: 1.0.0.0]"; }
    void DoParamChange(TObject*, TkqdParamItem*) override {}
    void DoParamEnter(TObject*, TkqdParamItem*) override {}
    void DoParamExit(TObject*, TkqdParamItem*) override {}

    void ImprimirInterno() override {
        // Any integer other than 1 selects the minimum check; the tests use 2 and 7. A value that
        // is not an integer, such as an empty string, makes StrToInt fail and stops the print, and
        // the tests expect that error message.
        const bool acimaMaximo = StrToInt(RepParam("pTipoEstoque")) == 1;
        const std::string parametroLimite = acimaMaximo ? "pEstoqueMaximo" : "pEstoqueMinimo";

        TnClientDataSet& movimentos = *DataSet();
        TField& codigo = *movimentos.FieldByName("CODIGOMATLESCRIT");
        TField& descricao = *movimentos.FieldByName("DESCRMATLESCRIT");
        TField& unidade = *movimentos.FieldByName("SIGLAUNIDMED");
        // The limit column follows the same choice as the parameter name, so the printed limit is
        // always the one being compared.
        TField& limite = *movimentos.FieldByName(acimaMaximo ? "ESTOQUEMAXIMO" : "ESTOQUEMINIMO");

        // Every row writes the line's parameters, so a finished material shows its last row.
        double limiteMaterial = 0;
        const auto lerLinha = [&](bool) {
            RepParam("pCodigoMatl", codigo.AsString());
            RepParam("pDescrMatl", descricao.DisplayText());
            RepParam("pUnidMed", unidade.DisplayText());
            // limiteMaterial keeps the limit of the row read last, and finalizarMaterial compares
            // against that value.
            limiteMaterial = limite.AsFloat();
            RepParam(parametroLimite, FormatFloat("#0.00", limiteMaterial));
        };
        const auto finalizarMaterial = [&](int anterior, double saldo) {
            // When anterior is 0, nothing is printed.
            if (anterior == 0) return;
            // Both comparisons are strict, so a balance equal to its limit is never listed. For
            // example, with a maximum of 3, a balance of 5 prints, while a balance of 3 does not.
            if (acimaMaximo ? saldo > limiteMaterial : limiteMaterial > saldo) {
                RepParam("pSaldo", FormatFloat("#0.00", saldo));
                // Section 8 is the material's line. It prints only after pSaldo has been set for
                // it.
                RepPrintSection(8);
            }
        };
        PercorrerSaldoMateriais(*this, lerLinha, finalizarMaterial);
    }
};

VLUM_REGISTRAR_CLASSE(TvLumOREstoqueMaximo)
