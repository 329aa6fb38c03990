#pragma once

// Actions of a window without the window: what a button or a shortcut runs, its caption, its
// shortcut and whether it can run now.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/util/Api.h"
#include "platform/util/Classes.h"

using TNotifyEvent = std::function<void(TObject* sender)>;
using TShortCut = int;

// The shortcut of a key's text: "F1" to "F12" give 112 to 123; any other text gives 0 (none).
VLUM_API TShortCut TextToShortCut(const std::string& text);

class VLUM_API TAction : public TObject {
public:
    explicit TAction(std::string name = "");
    ~TAction() override;
    const std::string& Name() const { return name_; }

    std::string Caption;
    std::string Hint;
    TShortCut ShortCut = 0;
    bool Enabled = true;
    // What enables the action, in the user's words (such as "pX=1 e pY=1"); empty when its
    // owner does not say.
    std::string Habilitacao;
    TNotifyEvent OnExecute;

    // Runs OnExecute with the action as sender when the action is enabled; false otherwise.
    bool Execute();

private:
    std::string name_;
};

// The platform's actions.
class VLUM_API TnAction : public TAction {
public:
    using TAction::TAction;
    ~TnAction() override;
};

// The actions of a window, found by name ignoring case.
class VLUM_API TnActionList : public TObject {
public:
    TnActionList();
    ~TnActionList() override;
    // Adds an action owned by the list; Exception when one of that name exists.
    TAction& Add(std::unique_ptr<TAction> action);
    // The action of that name, or null.
    TAction* FindAction(const std::string& name) const;
    const std::vector<std::unique_ptr<TAction>>& Actions() const { return actions_; }

private:
    std::vector<std::unique_ptr<TAction>> actions_;
};
