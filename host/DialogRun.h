#pragma once

#include <string>
#include <vector>

#include "host/PluginLibrary.h"
#include "host/ReportDefinition.h"
#include "host/ReportRun.h"
#include "platform/data/DatabaseFiles.h"

// One thing the user does in the dialog, in the order given.
struct DialogStep {
    enum Kind { Value, Action, Conf, Cancel, Print };
    Kind What;
    std::string Name;   // the parameter (Value), the action (Action), the text given (Conf)
    std::string Text;   // the value entered (Value)
    std::vector<int> Numbers = {};  // Conf: company, establishment, book, page, index
};

struct DialogOptions {
    std::vector<DialogStep> Steps;
    bool WithForm = true;          // DepoisConfigurar gets the host's window (headless)
    std::string Format = "text";   // of --print
    std::string Output;            // of --print; empty or "-" is standard output
    DatabaseFiles Database;        // of the open database the prints read, refused as --out
};

// The parameter dialog without a window: AntesConfigurar, DepoisConfigurar (with the host's
// window, TnFrmVisual, unless WithForm is false), then the steps in order:
// - a value: DoParamEnter, the value set through the item's editor (without blanks around it
//   and checked as the print checks it), DoParamChange, DoParamExit; an editor that changes its
//   value by itself (TnFraControle::Limpar) hands the change to DoParamChange too;
// - an action: runs the window's action of that name (UsageError when the window has none,
//   Exception "a ação NAME está desabilitada", with what enables it when the action says, when
//   it is disabled); a dialog it shows modally stays open for the Conf steps that follow and
//   closes with OK, or with cancel when a Cancel step follows them;
// - a print: the dialog's own report object prints through ImprimirInterno to standard output
//   or the Output file, as `vlum print` renders it, on the open database; its messages go to
//   standard error.
// Gives, for each book-and-page dialog shown, "diálogo aberto:" and its rows as it opened, then
// "diálogo confirmado:" or "diálogo cancelado:" and its rows as it closed (BookPageRows); then
// one line per parameter (name=value obrigatório=sim|não habilitado=sim|não, the value as the
// pages show it: ShownText), then one per toolbar button the report added:
// "botão CAPTION: ACTION habilitada=sim|não".
// UsageError for a name the report lacks, a Conf or Cancel step without an open dialog.
struct DialogResult {
    std::string Lines;
    bool ReportedError = false;  // a print's message list held an error (kind 0)
};
DialogResult RunDialog(const PluginLibrary& plugin, const ReportDefinition& definition, const DialogOptions& options);
// The values alone, with the window.
std::string RunDialog(const PluginLibrary& plugin, const ReportDefinition& definition, const ParameterValues& values);
