// Cost control by module for one competence: the entries of every module and company with a
// running total per module.

#include "costs/shared/ControleCusto.h"
#include "frame/kpxBaseDllReg.h"

class TvLumORControleCustoModuloAnal : public TnControleCusto {
public:
    using TnControleCusto::TnControleCusto;

    void ImprimirInterno() override {
        TitularControleAnalitico(*this, "Controle Custos por Módulos - Competência ");
        TnClientDataSet& dados = *DataSet();
        TField* modulo = dados.FieldByName("CodigoModulo");
        TField* automaticos = dados.FieldByName("QtdadeAutom");
        TField* digitados = dados.FieldByName("QtdadeDigit");
        TField* importados = dados.FieldByName("QtdadeImport");

        dados.First();
        const int total = dados.RecordCount();
        int contador = 0;
        int moduloAnterior = modulo->AsInteger();
        int64_t acumulado = 0;
        while (!dados.Eof()) {
            const int codigo = modulo->AsInteger();
            if (codigo != moduloAnterior) {
                acumulado = 0;
                moduloAnterior = codigo;
            }
            const int64_t linha = automaticos->AsLargeInt() + digitados->AsLargeInt() + importados->AsLargeInt();
            RepObjCaption("Step_1.Codigomodulo1", FormatFloat("0000", codigo) + " - " + NomeModuloControle(codigo));
            RepParam("R1", IntToStr(linha));
            RepPrintSection(8);
            // The running total reaches "T1" once the row's line has printed.
            acumulado += linha;
            RepParam("T1", IntToStr(acumulado));
            RepShowProgress(++contador, total);
            dados.Next();
        }
    }
};

VLUM_REGISTRAR_CLASSE(TvLumORControleCustoModuloAnal)
