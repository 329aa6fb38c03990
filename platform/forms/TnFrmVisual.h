#pragma once

// The host's window that shows a report's parameters, without the window: it keeps the
// toolbar buttons a report adds and their actions.

#include <string>
#include <vector>

#include "platform/forms/ActnList.h"
#include "platform/forms/Forms.h"

class VLUM_API TnFrmVisual : public TForm {
public:
    TnFrmVisual();
    ~TnFrmVisual() override;

    struct TnBotao {
        std::string Caption;
        std::string Hint;
        int ImageIndex = 0;
        TShortCut ShortCut = 0;
        TAction* Action = nullptr;  // the list's
    };

    // Adds a toolbar button and its action "act" + caption (blanks left out), which runs
    // onClick; the action is disabled until the report enables it. The numbers, flags, action
    // class and text left are accepted as callers pass them. Exception when the action exists.
    void CriarToolButton(const std::string& caption, const std::string& hint, int imageIndex, TNotifyEvent onClick,
                             TShortCut shortCut, int, int, bool, bool, bool, const void* actionClass,
                             const std::string& text);

    TnActionList& ActionList() { return actions_; }
    const std::vector<TnBotao>& Botoes() const { return botoes_; }

private:
    TnActionList actions_;
    std::vector<TnBotao> botoes_;
};
