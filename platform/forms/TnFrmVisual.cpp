/*
 * Turns each toolbar request into a named, disabled action owned by the form's action list, plus a
 * button record that points at that action.
 */
#include "platform/forms/TnFrmVisual.h"

#include <algorithm>

TnFrmVisual::TnFrmVisual() = default;
TnFrmVisual::~TnFrmVisual() = default;

void TnFrmVisual::CriarToolButton(const std::string& caption, const std::string& hint, int imageIndex,
                                  TNotifyEvent onClick, TShortCut shortCut, int, int, bool, bool, bool, const void*,
                                  const std::string&) {
    std::string nome = "act" + caption;
    // Blanks are removed, so caption "Gerar PDF" gives action name "actGerarPDF".
    nome.erase(std::remove(nome.begin(), nome.end(), ' '), nome.end());
    auto action = std::make_unique<TnAction>(nome);
    action->Caption = caption;
    action->Hint = hint;
    action->ShortCut = shortCut;
    action->Enabled = false;
    action->OnExecute = std::move(onClick);
    TAction& criada = actions_.Add(std::move(action));
    // The button keeps the address of the action the list owns, taken from the reference Add
    // returns.
    botoes_.push_back({caption, hint, imageIndex, shortCut, &criada});
}
