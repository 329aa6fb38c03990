/*
 * Implements named actions, an owning list of them found by name ignoring case, and the F-key
 * shortcut parser.
 */
#include "platform/forms/ActnList.h"

#include "platform/util/SysUtils.h"

namespace {

// The code of F1; F2 to F12 follow it one by one.
constexpr TShortCut kF1 = 112;

}  // namespace

TShortCut TextToShortCut(const std::string& text) {
    const std::string key = UpperCase(Trim(text));
    // Text shorter than two characters, or not starting with F after trimming and uppercasing, has
    // no shortcut.
    if (key.size() < 2 || key[0] != 'F') return 0;
    const int number = StrToIntDef(key.substr(1), 0);
    // " f5 " gives 112 + 5 - 1 = 116. "F13", "F0" and "FX" (read as 0) give 0.
    return number >= 1 && number <= 12 ? kF1 + number - 1 : 0;
}

TAction::TAction(std::string name) : name_(std::move(name)) {}
TAction::~TAction() = default;

bool TAction::Execute() {
    // A disabled action, or one with no handler, does nothing and reports that it did not run.
    if (!Enabled || !OnExecute) return false;
    OnExecute(this);
    return true;
}

TnAction::~TnAction() = default;

TnActionList::TnActionList() = default;
TnActionList::~TnActionList() = default;

TAction& TnActionList::Add(std::unique_ptr<TAction> action) {
    // Names compare ignoring case, so "Salvar" and "SALVAR" clash.
    if (FindAction(action->Name())) throw Exception("Ação '" + action->Name() + "' repetida.");
    actions_.push_back(std::move(action));
    return *actions_.back();
}

TAction* TnActionList::FindAction(const std::string& name) const {
    for (const auto& action : actions_)
        if (SameText(action->Name(), name)) return action.get();
    return nullptr;
}
