// Cost control by company over up to twelve competences: per client company, one line block
// per module with the department that processed its entries.

#include "costs/shared/ControleCusto.h"
#include "costs/shared/ControleCustoSintetico.h"
#include "frame/kpxBaseDllReg.h"

namespace {

constexpr TnSecoesControleSintetico kSecoes{8, 14, 12, 13, 0};
constexpr TnEtiquetasControleSintetico kEtiquetas{
    {"modulo", "DescrDptoEscrit"}, {"Etiqueta54", "Etiqueta53"}, {"Etiqueta38", "Etiqueta39"}};

}  // namespace

class TvLumORControleCustoEmpresaSint : public TnControleCusto {
public:
    using TnControleCusto::TnControleCusto;

    void ImprimirInterno() override {
        TnClientDataSet& dados = *DataSet();
        const TnColunasControleSintetico colunas(dados);
        TField* departamento = dados.FieldByName("DescrDptoEscrit");
        TnControleSintetico controle(*this, kSecoes, kEtiquetas, "Controle Custos por Empresas - Competência: ");

        dados.First();
        const int total = dados.RecordCount();
        int contador = 0;
        bool haAnterior = false;
        int empresaAnterior = 0;
        int moduloAnterior = 0;
        int coluna = 1;
        while (!dados.Eof()) {
            const int empresa = colunas.empresa->AsInteger();
            const int modulo = colunas.modulo->AsInteger();
            // The finished line still shows its own labels: the row's are set after it.
            if (haAnterior && (empresa != empresaAnterior || modulo != moduloAnterior)) {
                controle.TerminarLinha();
                coluna = 1;
            }
            if (!haAnterior || empresa != empresaAnterior) RepPrintSection(10);
            controle.Rotular(NomeModuloControle(modulo), departamento->AsString());
            coluna = controle.ColunaDoMes(MonthOf(colunas.competencia->AsDateTime()), coluna);
            controle.Lancar(coluna, colunas);
            RepShowProgress(++contador, total);
            haAnterior = true;
            empresaAnterior = empresa;
            moduloAnterior = modulo;
            dados.Next();
        }
        controle.TerminarLinha();
    }
};

VLUM_REGISTRAR_CLASSE(TvLumORControleCustoEmpresaSint)
