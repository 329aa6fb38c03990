// Cost control by company for one competence: the entries of every company and module with the
// company totals, the grand total and a summary per module.

#include <memory>

#include "costs/shared/ControleCusto.h"
#include "frame/kpxBaseDllReg.h"

namespace {

// Entry counts of automatic, typed and imported origin.
struct TnQuantidades {
    // Counts are 64-bit, so they add up across all companies and modules.
    int64_t automaticos = 0;
    int64_t digitados = 0;
    int64_t importados = 0;

    int64_t Total() const { return automaticos + digitados + importados; }
    // Decides whether the last company's total is printed.
    bool AlgumaPositiva() const { return automaticos > 0 || digitados > 0 || importados > 0; }
    TnQuantidades& operator+=(const TnQuantidades& outras) {
        automaticos += outras.automaticos;
        digitados += outras.digitados;
        importados += outras.importados;
        return *this;
    }
};

// The summary per module, in module order.
std::unique_ptr<TnClientDataSet> CriarCurModulos() {
    // All four fields are integers. The index on `CodigoModulo` makes `FindKey` work and gives the
    // module order of the summary.
    auto curModulos = std::make_unique<TnClientDataSet>();
    for (const char* campo : {"CodigoModulo", "QtdadeAutom", "QtdadeDigit", "QtdadeImport"})
        curModulos->FieldDefs().Add(campo, TFieldType::ftInteger);
    curModulos->CreateDataSet();
    curModulos->SetIndexFieldNames("CodigoModulo");
    return curModulos;
}

// Appends the module with this row's counts the first time it is seen; later rows add to the
// stored counts.
void SomarAoModulo(TnClientDataSet& curModulos, int modulo, const TnQuantidades& linha) {
    if (!curModulos.FindKey({modulo})) {
        curModulos.AppendRecord({modulo, linha.automaticos, linha.digitados, linha.importados});
        return;
    }
    curModulos.Edit();
    // Fields 1 to 3 follow the definition order: automatic, typed, imported.
    curModulos.Fields(1)->SetAsInteger(curModulos.Fields(1)->AsLargeInt() + linha.automaticos);
    curModulos.Fields(2)->SetAsInteger(curModulos.Fields(2)->AsLargeInt() + linha.digitados);
    curModulos.Fields(3)->SetAsInteger(curModulos.Fields(3)->AsLargeInt() + linha.importados);
    curModulos.Post();
}

}  // namespace

class TvLumORControleCustoEmpresaAnal : public TnControleCusto {
public:
    using TnControleCusto::TnControleCusto;

    // Rows are expected grouped by company: a company's total is printed when the code changes,
    // before the new company's first row is counted.
    void ImprimirInterno() override {
        TitularControleAnalitico(*this, "Controle Custos por Empresas - Competência ");
        TnClientDataSet& dados = *DataSet();
        TField* empresa = dados.FieldByName("CodigoEmpresa");
        TField* modulo = dados.FieldByName("CodigoModulo");
        TField* automaticos = dados.FieldByName("QtdadeAutom");
        TField* digitados = dados.FieldByName("QtdadeDigit");
        TField* importados = dados.FieldByName("QtdadeImport");
        const std::unique_ptr<TnClientDataSet> curModulos = CriarCurModulos();

        dados.First();
        const int total = dados.RecordCount();
        int contador = 0;
        // Read from the first row, so the first row does not print an empty total.
        int empresaAnterior = empresa->AsInteger();
        // The label is set once and serves every company total.
        RepParam("R5", "Total Empresa: ");
        TnQuantidades somaEmpresa;
        TnQuantidades somaGeral;
        while (!dados.Eof()) {
            if (empresa->AsInteger() != empresaAnterior) {
                ImprimirTotalEmpresa(somaEmpresa);
                somaEmpresa = {};
            }
            const TnQuantidades linha{automaticos->AsLargeInt(), digitados->AsLargeInt(), importados->AsLargeInt()};
            somaEmpresa += linha;
            somaGeral += linha;
            SomarAoModulo(*curModulos, modulo->AsInteger(), linha);
            // The row line shows only the sum of its three counts.
            RepParam("R1", IntToStr(linha.Total()));
            RepPrintSection(8);
            RepShowProgress(++contador, total);
            empresaAnterior = empresa->AsInteger();
            dados.Next();
        }
        // The last company's total prints only if some count is above zero, so a last company
        // whose counts are all zero gets no total line.
        if (somaEmpresa.AlgumaPositiva()) ImprimirTotalEmpresa(somaEmpresa);

        RepParam("R5", "Total Geral: ");
        EscreverQuantidades(somaGeral);
        // A fixed sequence of sections closes the grand total before the module summary.
        for (const int secao : {10, 9, 12, 13, 12}) RepPrintSection(secao);

        // One summary line per module in `CodigoModulo` order, labelled with the module's name.
        for (curModulos->First(); !curModulos->Eof(); curModulos->Next()) {
            RepParam("R5", NomeModuloControle(curModulos->Fields(0)->AsInteger()));
            EscreverQuantidades({curModulos->Fields(1)->AsLargeInt(), curModulos->Fields(2)->AsLargeInt(),
                                 curModulos->Fields(3)->AsLargeInt()});
            RepPrintSection(11);
        }
        RepParam("R5", "Total Geral");
        EscreverQuantidades(somaGeral);
        RepPrintSection(12);
        RepPrintSection(11);
    }

private:
    // "R6" automatic, "R4" typed, "R3" imported, "R2" their sum.
    void EscreverQuantidades(const TnQuantidades& quantidades) {
        RepParam("R6", IntToStr(quantidades.automaticos));
        RepParam("R4", IntToStr(quantidades.digitados));
        RepParam("R3", IntToStr(quantidades.importados));
        RepParam("R2", IntToStr(quantidades.Total()));
    }

    void ImprimirTotalEmpresa(const TnQuantidades& somaEmpresa) {
        EscreverQuantidades(somaEmpresa);
        RepPrintSection(10);
        RepPrintSection(9);
    }
};

VLUM_REGISTRAR_CLASSE(TvLumORControleCustoEmpresaAnal)
