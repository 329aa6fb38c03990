#pragma once

// Windows without windows: controls with their parent, and forms shown modally. No form is
// ever drawn; a form shown modally is handed to the driver the host sets, which acts as the
// user (edits, closes with OK or cancel) and gives the result.

#include <functional>

#include "platform/util/Api.h"
#include "platform/util/Classes.h"

enum class TModalResult { mrNone, mrOk, mrCancel };

class VLUM_API TControl : public TObject {
public:
    explicit TControl(TControl* parent = nullptr) : Parent(parent) {}
    ~TControl() override;
    TControl* Parent;
};

class TForm;
// What stands for the user while a form is shown modally.
using TnConducaoModal = std::function<TModalResult(TForm& form)>;

class VLUM_API TForm : public TControl {
public:
    using TControl::TControl;
    ~TForm() override;
    // Hands the form to the driver set with DefinirConducaoModal and gives its result;
    // Exception "Nenhuma interação disponível para mostrar a janela." without a driver.
    TModalResult ShowModal();

    // Sets (or, with an empty function, removes) the driver of modal forms.
    static void DefinirConducaoModal(TnConducaoModal conducao);
};

// The form that holds a control (following its parents): the topmost form; null when none does.
VLUM_API TForm* GetParentForm(TObject* control);
