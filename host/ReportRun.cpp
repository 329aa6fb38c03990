/*
 * Runs one report print. PrintReport builds the report from its definition, sets the given
 * parameter values, and checks them. It opens the main data set when the definition has a query,
 * then hands the report's handle to the plug-in's Imprimir. The returned PrintedReport keeps the
 * data set alive beside the report that holds only its raw pointer. PrintedNothing and
 * ReportedError inspect the report once the run is over.
 */
#include "host/ReportRun.h"

#include <algorithm>

#include "host/ParameterCheck.h"
#include "host/UsageError.h"
#include "platform/util/Classes.h"
#include "platform/util/SysUtils.h"

namespace {

// Dates and numbers are trimmed and parsed; text that does not parse binds an empty Variant. For
// example, Integer " 42 " binds 42, while "4x" binds empty. Other kinds bind the untrimmed text.
Variant bindValue(const TkqdParamItem& item) {
    const std::string text = Trim(item.GetAsString());
    switch (item.Kind()) {
        case TkqdParamKind::Date: {
            TDateTime date = 0;
            return TryStrToDate(text, date) ? Variant::FromDate(date) : Variant();
        }
        case TkqdParamKind::Integer: {
            int64_t number = 0;
            return TryStrToInt64(text, number) ? Variant(number) : Variant();
        }
        case TkqdParamKind::Float: {
            double number = 0;
            return TryStrToFloat(text, number) ? Variant(number) : Variant();
        }
        default:
            return Variant(item.GetAsString());
    }
}

}  // namespace

void FillParameters(const ReportDefinition& definition, TkpxReport& report, const ParameterValues& values) {
    for (const auto& [name, value] : values) {
        TkqdParamItem& item = ParameterNamed(report, name);
        // The definition is searched by the report item's own name rather than the name as typed.
        item.SetValue(TypedValue(*definition.FindParameter(item.Name()), item, value));
    }
}

TkqdParamItem& ParameterNamed(const TkpxReport& report, const std::string& name) {
    TkqdParamItem* item = report.GetParams()->FindParam(name);
    // A print-kind parameter is refused exactly as if the report lacked it.
    if (!item || item->Kind() == TkqdParamKind::Print)
        throw UsageError("o relatório " + report.Name() + " não tem o parâmetro " + QuotedValue(name));
    return *item;
}

Nutildb::TnSQLDataSet OpenMainDataSet(const ReportDefinition& definition, const TkpxReport& report) {
    // Each named parameter of the query is resolved through this callback from the report's
    // current value. A name the report lacks is a plain Exception, not a UsageError.
    return Nutildb::ExecutarSQLNomeado(definition.Query, [&report](const std::string& name) {
        const TkqdParamItem* item = report.GetParams()->FindParam(name);
        if (!item) throw Exception("A consulta do relatório usa o parâmetro '" + name + "', que o relatório não tem.");
        return bindValue(*item);
    });
}

bool PrintedNothing(const TkpxReport& report) { return report.SectionsPrinted() == 0; }

bool ReportedError(const TkpxReport& report) {
    // A single message of kind 0 makes the whole run count as failed.
    return std::any_of(report.Messages().begin(), report.Messages().end(),
                       [](const TkpxMessage& message) { return message.Kind == 0; });
}

PrintedReport PrintReport(const PluginLibrary& plugin, const ReportDefinition& definition,
                          const ParameterValues& values, std::function<void(int, int)> progressObserver,
                          TkpxPrintSink* sink) {
    PrintedReport printed;
    printed.Report = definition.BuildReport();
    // Values are filled before CheckParameters so the check sees them, and the query runs only
    // after the check, binding accepted values.
    FillParameters(definition, *printed.Report, values);
    CheckParameters(definition, *printed.Report);
    if (!definition.Query.empty()) {
        printed.MainData = OpenMainDataSet(definition, *printed.Report);
        // The report borrows a raw pointer. MainData is declared before Report in PrintedReport,
        // so it is destroyed after it.
        printed.Report->SetDataSet(printed.MainData.get());
    }
    printed.Report->ProgressObserver = std::move(progressObserver);
    printed.Report->SetPrintSink(sink);
    plugin.Imprimir(printed.Report->Handle());
    return printed;
}
