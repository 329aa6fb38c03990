/*
 * Runs a report's parameter dialog without a window. RunDialog builds the report and the plug-in's
 * dialog object, calls AntesConfigurar then DepoisConfigurar, and hands the steps to Dialogo.
 * Dialogo replays the steps in order. Values go through the editor's enter, change and exit
 * events. Actions run with a modal driver that answers dialogs from the Conf and Cancel steps that
 * follow. Prints write the report as it stands. The result lists the rows of each dialog shown,
 * then each parameter that is not of the Print kind, then the buttons the report created.
 */
#include "host/DialogRun.h"

#include <iostream>

#include "host/BookPageRows.h"
#include "host/OutputFile.h"
#include "host/ParameterCheck.h"
#include "host/TextCells.h"
#include "host/TextRenderer.h"
#include "host/TranscriptRenderer.h"
#include "host/UsageError.h"
#include "platform/forms/TnFrmDlgConfLivroFolha.h"
#include "platform/forms/TnFrmVisual.h"
#include "platform/util/SysUtils.h"

namespace {

std::string yesNo(bool flag) { return flag ? "sim" : "não"; }

// Removes the driver of modal forms however the action that needed it ends.
struct ConducaoModal {
    explicit ConducaoModal(TnConducaoModal conducao) { TForm::DefinirConducaoModal(std::move(conducao)); }
    ~ConducaoModal() { TForm::DefinirConducaoModal(nullptr); }
    ConducaoModal(const ConducaoModal&) = delete;
    ConducaoModal& operator=(const ConducaoModal&) = delete;
};

// The user of the dialog: the steps, in order, on the report object built for the dialog.
class Dialogo {
public:
    Dialogo(const ReportDefinition& definition, TkpxReport& report, TkpxBaseDll& dialog, const DialogOptions& options)
        : definition_(definition), report_(report), dialog_(dialog), options_(options) {}

    // True when a print's message list held an error.
    bool Executar(TnFrmVisual* form) {
        // Every parameter's OnChange is routed to the dialog's DoParamChange before any step runs.
        TkqdPowerParam& params = *report_.GetParams();
        for (int i = 0; i < params.GetCount(); ++i)
            params.GetParams(i).Editor().OnChange = [this](TnFraControle& editor, TkqdParamItem& item) {
                dialog_.DoParamChange(&editor, &item);
            };
        // next_ is a member because conduzir, called from inside an action, consumes the Conf and
        // Cancel steps that follow. A Conf or Cancel reaching this switch therefore had no dialog
        // open to take it.
        while (next_ < options_.Steps.size()) {
            const DialogStep& step = options_.Steps[next_++];
            switch (step.What) {
                case DialogStep::Value: entrar(step); break;
                case DialogStep::Action: clicar(form, step.Name); break;
                case DialogStep::Print: imprimir(); break;
                default: throw UsageError("--conf e --cancel pedem um diálogo aberto por --action");
            }
        }
        return reportedError_;
    }

    // The rows of each dialog an action showed, on opening and on closing.
    const std::string& Linhas() const { return linhas_; }

private:
    void entrar(const DialogStep& step) {
        // The editor sees the same sequence a user would: enter, the typed value converted by
        // TypedValue and checked, then change and exit.
        TkqdParamItem& item = ParameterNamed(report_, step.Name);
        TnFraControle& editor = item.Editor();
        dialog_.DoParamEnter(&editor, &item);
        const ParameterDefinition& parameter = *definition_.FindParameter(item.Name());
        editor.SetAsString(TypedValue(parameter, item, step.Text));
        CheckParameterValue(parameter, item);
        dialog_.DoParamChange(&editor, &item);
        dialog_.DoParamExit(&editor, &item);
    }

    void clicar(TnFrmVisual* form, const std::string& name) {
        // Without a form (--no-form) there is no action list, so every --action is refused as
        // unknown.
        TAction* action = form ? form->ActionList().FindAction(name) : nullptr;
        if (!action) throw UsageError("a janela não tem a ação " + QuotedValue(name));
        // A disabled action fails with the text of what enables it, when the action has one.
        if (!action->Enabled)
            throw Exception("a ação " + action->Name() + " está desabilitada" +
                            (action->Habilitacao.empty() ? "" : "; habilita-se com " + action->Habilitacao));
        // The driver answers each modal form the action opens. The guard removes the driver when
        // Execute returns or throws.
        const ConducaoModal conducao([this](TForm& shown) { return conduzir(shown); });
        action->Execute();
    }

    // The Conf steps that follow edit the dialog shown; a Cancel after them closes it with
    // cancel, anything else with OK. A dialog with rows lists them as it opens and as it closes.
    TModalResult conduzir(TForm& shown) {
        // Only a TnFrmDlgConfLivroFolha has rows. Any other form can still be confirmed or
        // cancelled, but not given Conf steps.
        auto* dialogo = dynamic_cast<TnFrmDlgConfLivroFolha*>(&shown);
        if (dialogo) linhas_ += "diálogo aberto:\n" + BookPageRows(*dialogo);
        for (; next_ < options_.Steps.size() && options_.Steps[next_].What == DialogStep::Conf; ++next_) {
            if (!dialogo) throw UsageError("a janela aberta não tem linhas a configurar");
            const std::vector<int>& n = options_.Steps[next_].Numbers;
            // The five numbers come in the order EMP, ESTAB, LIVRO, FOLHA, INDICE, as confNumbers
            // read them.
            dialogo->Editar(n[0], n[1], n[2], n[3], n[4]);
        }
        // Only a Cancel directly after the Conf steps is taken here. Any other next step leaves
        // the dialog confirmed with OK, and that step runs after the action returns.
        const bool cancelar = next_ < options_.Steps.size() && options_.Steps[next_].What == DialogStep::Cancel;
        if (cancelar) ++next_;
        if (dialogo) linhas_ += (cancelar ? "diálogo cancelado:\n" : "diálogo confirmado:\n") + BookPageRows(*dialogo);
        return cancelar ? TModalResult::mrCancel : TModalResult::mrOk;
    }

    void imprimir() {
        CheckParameters(definition_, report_);
        OutputFile output("--out", options_.Output, options_.Database);
        std::unique_ptr<ReportWriter> writer;
        if (options_.Format == "transcript") writer = std::make_unique<TranscriptWriter>(output.Stream());
        else writer = std::make_unique<TextWriter>(output.Stream());
        Nutildb::TnSQLDataSet mainData;
        // Without a query there is no main data set, and the report prints with none.
        if (!definition_.Query.empty()) {
            mainData = OpenMainDataSet(definition_, report_);
            report_.SetDataSet(mainData.get());
        }
        // Restaurar is declared after the writer and the data set, so it detaches both from the
        // report before they are destroyed, on exception too. The report object lives on for later
        // steps.
        struct Restaurar {
            TkpxReport& report;
            ~Restaurar() {
                report.SetPrintSink(nullptr);
                report.SetDataSet(nullptr);
            }
        } restaurar{report_};
        report_.SetPrintSink(writer.get());
        dialog_.ImprimirInterno();
        // Commit comes only after ImprimirInterno returns, so an exception from the print skips
        // it.
        output.Commit();
        std::cerr << writer->Messages(report_);
        // reportedError_ accumulates over every print step of the run.
        reportedError_ = reportedError_ || ReportedError(report_);
    }

    const ReportDefinition& definition_;
    TkpxReport& report_;
    TkpxBaseDll& dialog_;
    const DialogOptions& options_;
    size_t next_ = 0;
    bool reportedError_ = false;
    std::string linhas_;
};

}  // namespace

DialogResult RunDialog(const PluginLibrary& plugin, const ReportDefinition& definition, const DialogOptions& options) {
    const TkpxBaseDllClass* reportClass = plugin.ClassDll();
    if (!reportClass) throw Exception("FClassDll está nil.");
    std::unique_ptr<TkpxReport> report = definition.BuildReport();
    TnFrmVisual form;
    TControl painel(&form);  // the panel of parameters the report is handed, on the window
    std::unique_ptr<TkpxBaseDll> dialog = reportClass->Create(report.get());

    dialog->AntesConfigurar();
    // With --no-form the report gets no panel and Executar gets no form.
    dialog->DepoisConfigurar(options.WithForm ? &painel : nullptr);
    Dialogo dialogo(definition, *report, *dialog, options);
    DialogResult result;
    result.ReportedError = dialogo.Executar(options.WithForm ? &form : nullptr);

    std::string& out = result.Lines;
    out = dialogo.Linhas();
    const TkqdPowerParam& params = *report->GetParams();
    for (int i = 0; i < params.GetCount(); ++i) {
        const TkqdParamItem& item = params.GetParams(i);
        // Print-kind parameters are left out of the listing.
        if (item.Kind() == TkqdParamKind::Print) continue;
        // Each line reads like "NAME=VALUE obrigatório=sim habilitado=não".
        out += item.Name() + "=" + ShownText(item.GetAsString()) + " obrigatório=" + yesNo(item.Required()) +
               " habilitado=" + yesNo(item.Enabled()) + "\n";
    }
    for (const TnFrmVisual::TnBotao& botao : form.Botoes())
        out += "botão " + botao.Caption + ": " + botao.Action->Name() + " habilitada=" + yesNo(botao.Action->Enabled) + "\n";
    return result;
}

// Each value becomes a Value step in the list's order, with the other options as DialogOptions
// sets them by default. Only the lines are returned.
std::string RunDialog(const PluginLibrary& plugin, const ReportDefinition& definition, const ParameterValues& values) {
    DialogOptions options;
    for (const auto& [name, value] : values) options.Steps.push_back({DialogStep::Value, name, value});
    return RunDialog(plugin, definition, options).Lines;
}
