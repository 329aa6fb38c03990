/*
 * Keeps one modal driver for the whole process in a function-local static, and sends every
 * TForm::ShowModal through it. GetParentForm walks Parent links up to the outermost form.
 */
#include "platform/forms/Forms.h"

namespace {

TnConducaoModal& conducao() {
    static TnConducaoModal atual;
    return atual;
}

}  // namespace

TControl::~TControl() = default;
TForm::~TForm() = default;

TModalResult TForm::ShowModal() {
    if (!conducao()) throw Exception("Nenhuma interação disponível para mostrar a janela.");
    return conducao()(*this);
}

void TForm::DefinirConducaoModal(TnConducaoModal nova) { conducao() = std::move(nova); }

TForm* GetParentForm(TObject* control) {
    TForm* topo = nullptr;
    // topo is overwritten on each form met, so the last one found going up (the topmost) wins; a
    // non-control argument gives null.
    for (auto* atual = dynamic_cast<TControl*>(control); atual; atual = atual->Parent)
        if (auto* form = dynamic_cast<TForm*>(atual)) topo = form;
    return topo;
}
