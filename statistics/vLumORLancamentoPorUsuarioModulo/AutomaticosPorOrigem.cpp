/*
 * Keeps a table of automatic-entry counts keyed by main module and origin, with one count column
 * per level, and prints it under the listing's totals. Registrar creates the table on first use
 * and adds each count to all four level columns. When a level's total is printed, Imprimir writes
 * each main module's count from the caller's counter block, followed by that module's origins from
 * the table. Zerar then clears only that level's column.
 */
#include "statistics/vLumORLancamentoPorUsuarioModulo/AutomaticosPorOrigem.h"

#include "platform/util/Nutil.h"
#include "statistics/shared/ModulosPrincipais.h"

namespace {

constexpr int kLinhaAutomaticos = 16;
constexpr int kAposModulo = 17;
// The level columns sit right after the two key fields, in kNiveis order. For example,
// campoDoNivel(Empresa) = 2 + 2 = 4, which is QTDEEMPRESA as added in criarTabela.
constexpr int kPrimeiraQuantidade = 2;  // QTDEUSUARIO; the levels follow in kNiveis order

int campoDoNivel(TnNivel nivel) { return kPrimeiraQuantidade + static_cast<int>(nivel); }

}  // namespace

TnAutomaticosPorOrigem::TnAutomaticosPorOrigem(TkpxBaseDll& relatorio) : relatorio_(relatorio) {}
TnAutomaticosPorOrigem::~TnAutomaticosPorOrigem() = default;

void TnAutomaticosPorOrigem::criarTabela() {
    origens_ = std::make_unique<TnClientDataSet>();
    TFieldDefs& campos = origens_->FieldDefs();
    campos.Add("MODULO", TFieldType::ftString, 50);
    campos.Add("MODULOORIGEM", TFieldType::ftString, 50);
    campos.Add("QTDEUSUARIO", TFieldType::ftInteger);
    campos.Add("QTDEMODULO", TFieldType::ftInteger);
    campos.Add("QTDEEMPRESA", TFieldType::ftInteger);
    campos.Add("QTDEGERAL", TFieldType::ftInteger);
    origens_->CreateDataSet();
    // The index on both keys lets Registrar find a pair with FindKey, and it lists a module's
    // origins in origin order.
    origens_->SetIndexFieldNames("MODULO;MODULOORIGEM");
}

void TnAutomaticosPorOrigem::Registrar(const std::string& modulo, const std::string& origem, int quantidade) {
    if (!origens_) criarTabela();
    if (origens_->FindKey({modulo, origem})) {
        origens_->Edit();
        // A pair already met gets the quantity added to every level's column, while a new pair
        // starts every column at the quantity. So each column holds the count since that level was
        // last zeroed.
        for (const TnNivel nivel : kNiveis) {
            TField& campo = *origens_->Fields(campoDoNivel(nivel));
            campo.SetAsInteger(campo.AsInteger() + quantidade);
        }
    } else {
        origens_->Append();
        origens_->Fields(0)->SetAsString(modulo);
        origens_->Fields(1)->SetAsString(origem);
        for (const TnNivel nivel : kNiveis) origens_->Fields(campoDoNivel(nivel))->SetAsInteger(quantidade);
    }
    origens_->Post();
}

// Because the rows stay, an origin met under an earlier group is listed again, with 0, under a
// later group's total.
void TnAutomaticosPorOrigem::Zerar(TnNivel nivel) {
    if (!origens_) return;
    TField& campo = *origens_->Fields(campoDoNivel(nivel));
    for (origens_->First(); !origens_->Eof(); origens_->Next()) {
        origens_->Edit();
        campo.SetAsInteger(0);
        origens_->Post();
    }
}

void TnAutomaticosPorOrigem::Imprimir(TnNivel nivel, const TnContadores& contadores) {
    for (size_t i = 0; i < kModulosPrincipais.size(); ++i) {
        const int quantidade = contadores.automaticosPorModulo[i];
        // Index i of automaticosPorModulo matches kModulosPrincipais[i]. Modules with no automatic
        // entries at this level are skipped.
        if (quantidade < 1) continue;
        const std::string sigla = kModulosPrincipais[i].sigla;
        relatorio_.RepParam("AutomaticoModLeg", "Módulo " + sigla);
        relatorio_.RepParam("AutomaticoModQuant", IntToStr(quantidade));
        relatorio_.RepPrintSection(kLinhaAutomaticos);
        relatorio_.RepPrintSection(kAposModulo);
        imprimirOrigens(sigla, nivel);
    }
}

void TnAutomaticosPorOrigem::imprimirOrigens(const std::string& modulo, TnNivel nivel) {
    TnClientDataSet& origens = *origens_;
    const TField& origem = *origens.Fields(1);
    const TField& quantidade = *origens.Fields(campoDoNivel(nivel));
    // Filtering is switched off before the filter text changes and back on after it, so the new
    // module condition is the one applied.
    origens.SetFiltered(false);
    origens.SetFilter("MODULO = " + Nutil::ValorParaSQL(modulo, TFieldType::ftString));
    origens.SetFiltered(true);
    for (origens.First(); !origens.Eof(); origens.Next()) {
        const std::string texto = origem.AsString();
        relatorio_.RepParam("AutomaticoModLeg", texto.empty() ? "Outras Origens" : texto);
        relatorio_.RepParam("AutomaticoModQuant", IntToStr(quantidade.AsInteger()));
        relatorio_.RepPrintSection(kLinhaAutomaticos);
    }
    // The filter is dropped so later Registrar and Zerar calls see every row. A blank section 16
    // line then separates this module from the next.
    origens.SetFiltered(false);
    relatorio_.RepParam("AutomaticoModLeg", "");
    relatorio_.RepParam("AutomaticoModQuant", "");
    relatorio_.RepPrintSection(kLinhaAutomaticos);
}
