/*
 * Reads each company's monthly cost from the cost data module, with one module run per competence.
 * For each month, the module gets the competence and the inclusion text and is processed. Its
 * per-company fixed and variable sets are then summed into that month's position of each company's
 * row. Months whose fixed set sums to 0 are skipped, so every company keeps 0 there.
 */
#include "platform/office/Vlumentidadetabelacustosacompmensal.h"

#include "platform/datamodules/Nutilform.h"
#include "platform/datamodules/TvLumDPCustoFixoCustoVariavel.h"

namespace Vlumentidadetabelacustosacompmensal {

namespace {

// Adds each company's sum of a column of a per-company set to its value of the month.
void somarPorEmpresa(TnClientDataSet& conjunto, const char* coluna, TnValoresEmpresas& valores, size_t posicao,
                     size_t meses) {
    TField& empresa = *conjunto.FieldByName("CODIGOEMPRESA");
    TField& valor = *conjunto.FieldByName(coluna);
    for (conjunto.First(); !conjunto.Eof(); conjunto.Next()) {
        std::vector<double>& linha = valores[empresa.AsInteger()];
        // Pads a new company's row to one value per competence; a company found in any month is
        // present in the result.
        linha.resize(meses, 0.0);
        linha[posicao] += valor.AsFloat();
    }
}

double somaDaColuna(TnClientDataSet& conjunto, const char* coluna) {
    TField& valor = *conjunto.FieldByName(coluna);
    double soma = 0;
    // Leaves the set at its end, so somarPorEmpresa has to start again from First.
    for (conjunto.First(); !conjunto.Eof(); conjunto.Next()) soma += valor.AsFloat();
    return soma;
}

}  // namespace

TnDadosCustoTempo::TnDadosCustoTempo() = default;
TnDadosCustoTempo::~TnDadosCustoTempo() = default;

TnValoresEmpresas TnDadosCustoTempo::LerValores(const TnPeriodoCustoTempo& periodo) const {
    TnValoresEmpresas valores;
    for (size_t posicao = 0; posicao < periodo.Meses.size(); ++posicao) {
        // A fresh module per competence; it and its data sets are released at the end of each
        // pass, so the set references below must not outlive the iteration.
        const std::unique_ptr<TnDMPowerParam> modulo = Nutilform::CriarDMNovo(TvLumDPCustoFixoCustoVariavel::kClasse);
        modulo->PowerParam().SetValues("pCompet", DateToStr(periodo.Meses[posicao]));
        modulo->PowerParam().SetValues("pCodigoEmpresa", periodo.CodigoEmpresa);
        modulo->Processar();
        TnClientDataSet& fixo = *modulo->FindComponent("cdsCustoDptoConModFixoEmp");
        TnClientDataSet& variavel = *modulo->FindComponent("cdsCustoDptoConModVariavelEmp");
        // The cost table prints no per-company demonstrative without entries to share the fixed
        // costs by.
        if (somaDaColuna(fixo, "VALORLANCAMENTO") == 0) continue;
        // Fixed and variable amounts of the same company add into the same month.
        somarPorEmpresa(fixo, "VALORLANCAMENTO", valores, posicao, periodo.Meses.size());
        somarPorEmpresa(variavel, "VALORCUSTODPTO", valores, posicao, periodo.Meses.size());
    }
    return valores;
}

}  // namespace Vlumentidadetabelacustosacompmensal
