#include "host/DialogRun.h"

#include "host/ParameterCheck.h"
#include "platform/util/SysUtils.h"

namespace {

std::string yesNo(bool flag) { return flag ? "sim" : "não"; }

}  // namespace

std::string RunDialog(const PluginLibrary& plugin, const ReportDefinition& definition, const ParameterValues& values) {
    const TkpxBaseDllClass* reportClass = plugin.ClassDll();
    if (!reportClass) throw Exception("FClassDll está nil.");
    std::unique_ptr<TkpxReport> report = definition.BuildReport();
    std::unique_ptr<TkpxBaseDll> dialog = reportClass->Create(report.get());
    TkqdPowerParam& params = *report->GetParams();

    dialog->AntesConfigurar();
    dialog->DepoisConfigurar(nullptr);  // no form: the dialog runs headless
    for (const auto& [name, value] : values) {
        TkqdParamItem& item = ParameterNamed(*report, name);
        TnFraControle& editor = item.Editor();
        dialog->DoParamEnter(&editor, &item);
        editor.SetAsString(Trim(value));
        CheckParameterValue(*definition.FindParameter(item.Name()), item);
        dialog->DoParamChange(&editor, &item);
        dialog->DoParamExit(&editor, &item);
    }

    std::string out;
    for (int i = 0; i < params.GetCount(); ++i) {
        const TkqdParamItem& item = params.GetParams(i);
        if (item.Kind() == TkqdParamKind::Print) continue;
        out += item.Name() + "=" + item.GetAsString() + " required=" + yesNo(item.Required()) +
               " enabled=" + yesNo(item.Enabled()) + "\n";
    }
    return out;
}
