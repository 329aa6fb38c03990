#include "host/ParameterCheck.h"

#include <algorithm>

namespace {

std::string choiceList(const ParameterDefinition& parameter) {
    std::string list;
    for (const ParameterChoice& choice : parameter.Choices) {
        if (!list.empty()) list += ", ";
        list += choice.Value + (choice.Caption.empty() ? "" : " - " + choice.Caption);
    }
    return list;
}

}  // namespace

void CheckParameterValue(const ParameterDefinition& parameter, const TkqdParamItem& item) {
    item.CheckKind();
    const std::string value = item.GetAsString();
    if (value.empty() || parameter.Choices.empty() || parameter.OtherValuesAccepted) return;
    const bool offered = std::any_of(parameter.Choices.begin(), parameter.Choices.end(),
                                     [&](const ParameterChoice& choice) { return choice.Value == value; });
    if (!offered)
        throw EkqdError(item.Label() + ": '" + value + "' não é um dos valores aceitos (" + choiceList(parameter) + ")");
}

void CheckParameters(const ReportDefinition& definition, const TkpxReport& report) {
    for (const ParameterDefinition& parameter : definition.Parameters) {
        const TkqdParamItem& item = report.GetParams()->Param(parameter.Name);
        CheckParameterValue(parameter, item);
        if (item.Required() && Trim(item.GetAsString()).empty())
            throw EkqdError(item.Label() + ": parâmetro obrigatório não informado");
    }
}
