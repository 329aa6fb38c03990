// Task completion chart: every pair of a task and a client company falls into one of five
// categories (done, not done, partly done, no movement, task nobody has) and the chart shows how
// many pairs each category holds.

#include <array>
#include <memory>

#include "frame/kpxBaseDllReg.h"
#include "registers/shared/PreencherGrafico.h"

namespace {

// Categories of a pair, the value of TipoTotal.
enum TipoTotal { kSim = 1, kNao = 2, kParcial = 3, kSemMovimento = 4, kSemTarefa = 5 };

const std::array<const char*, 5> kRotulos = {"Sim", "Não", "Parcial", "Não Possuí Movimento", "Não Possuí Tarefa"};

// The category a pair takes from a row of the main data set: novo is whether the pair is new,
// atual its category so far. Done and not-done movements together make a partly done pair;
// a movement outweighs the rows without one, and a company outweighs a task without company.
int transicao(bool novo, int atual, bool semEmpresa, bool semSituacao, bool feita) {
    if (semEmpresa) return novo ? kSemTarefa : atual;
    if (semSituacao) return novo || atual == kSemTarefa ? kSemMovimento : atual;
    const int propria = feita ? kSim : kNao;
    if (novo || atual == kSemMovimento || atual == kSemTarefa) return propria;
    return atual == propria || atual == kParcial ? atual : kParcial;
}

// One row per task and company pair with its category, found by (task, company); codes are held
// as 32-bit integers, so every task and company code has a pair of its own.
std::unique_ptr<TnClientDataSet> CriarCdsDiferenca() {
    auto diferenca = std::make_unique<TnClientDataSet>();
    diferenca->FieldDefs().Add("CodigoTarefa", TFieldType::ftInteger);
    diferenca->FieldDefs().Add("CodigoEmpresa", TFieldType::ftInteger);
    diferenca->FieldDefs().Add("TipoTotal", TFieldType::ftInteger);
    diferenca->CreateDataSet();
    diferenca->SetIndexFieldNames("CODIGOTAREFA; CODIGOEMPRESA");
    return diferenca;
}

}  // namespace

class TvLumOGTarefaConcluida : public TkpxBaseDll {
public:
    using TkpxBaseDll::TkpxBaseDll;

    std::string Versao() override { return "[versao: 1.0.0.0]"; }
    void DoParamChange(TObject*, TkqdParamItem*) override {}
    void DoParamEnter(TObject*, TkqdParamItem*) override {}
    void DoParamExit(TObject*, TkqdParamItem*) override {}

    void ImprimirInterno() override {
        const std::unique_ptr<TnClientDataSet> diferenca = CriarCdsDiferenca();
        std::array<int, 5> contagens{};
        TnGraficoRelatorio grafico(*Report());
        grafico.Preparar({"Demonstrativo"}, 1, "0");

        TnClientDataSet& dados = *DataSet();
        TField* tarefa = dados.FieldByName("CodigoTarefa");
        TField* empresa = dados.FieldByName("CodigoEmpresa");
        TField* situacao = dados.FieldByName("SituacTarefa");
        TField* tipoTotal = diferenca->FieldByName("TipoTotal");
        TField* tarefaPar = diferenca->FieldByName("CodigoTarefa");
        TField* empresaPar = diferenca->FieldByName("CodigoEmpresa");

        dados.First();
        const int total = dados.RecordCount();
        int feitos = 0;
        while (!dados.Eof()) {
            const int codigoTarefa = tarefa->AsInteger();
            const int codigoEmpresa = empresa->AsInteger();
            const bool novo = !diferenca->FindKey({Variant(codigoTarefa), Variant(codigoEmpresa)});
            const int atual = novo ? 0 : tipoTotal->AsInteger();
            const int categoria =
                transicao(novo, atual, empresa->IsNull(), situacao->IsNull(), !situacao->IsNull() && situacao->AsInteger() == 1);
            if (novo) {
                diferenca->Append();
                tarefaPar->SetAsInteger(codigoTarefa);
                empresaPar->SetAsInteger(codigoEmpresa);
                tipoTotal->SetAsInteger(categoria);
                diferenca->Post();
            } else if (categoria != atual) {
                diferenca->Edit();
                tipoTotal->SetAsInteger(categoria);
                diferenca->Post();
            }
            RepShowProgress(++feitos, total);
            dados.Next();
        }

        for (diferenca->First(); !diferenca->Eof(); diferenca->Next()) {
            const int categoria = tipoTotal->AsInteger();
            if (categoria >= kSim && categoria <= kSemTarefa) ++contagens[static_cast<size_t>(categoria - 1)];
        }
        for (size_t i = 0; i < contagens.size(); ++i)
            if (contagens[i] >= 1) grafico.Adicionar(contagens[i], kRotulos[i]);
        grafico.Imprimir();
    }
};

VLUM_REGISTRAR_CLASSE(TvLumOGTarefaConcluida)
