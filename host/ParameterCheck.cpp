#include "host/ParameterCheck.h"

#include <algorithm>

#include "platform/util/Nutilinclusao.h"

namespace {

std::string choiceList(const ParameterDefinition& parameter) {
    std::string list;
    for (const ParameterChoice& choice : parameter.Choices) {
        if (!list.empty()) list += ", ";
        list += choice.Value + (choice.Caption.empty() ? "" : " - " + choice.Caption);
    }
    return list;
}

// The dates a report can be asked for: a wider period runs away with time and output.
void checkDateRange(const TkqdParamItem& item) {
    const TDateTime date = item.GetAsDate();
    if (date < EncodeDate(1900, 1, 1) || date > EncodeDate(2099, 12, 31))
        throw EkqdError(item.Label() + ": " + QuotedValue(item.GetAsString()) +
                        " está fora do intervalo de datas aceito (01/01/1900 a 31/12/2099)");
}

// A value of a closed choice, blanks around it dropped, is one of the values offered.
void takeOfferedValue(const ParameterDefinition& parameter, TkqdParamItem& item) {
    const std::string value = Trim(item.GetAsString());
    if (value.empty()) {
        item.SetValue(value);
        return;
    }
    const auto offered = std::find_if(parameter.Choices.begin(), parameter.Choices.end(),
                                      [&](const ParameterChoice& choice) { return choice.Value == value; });
    if (offered == parameter.Choices.end())
        throw EkqdError(item.Label() + ": " + QuotedValue(value) + " não é um dos valores aceitos (" +
                        choiceList(parameter) + ")");
    item.SetValue(offered->Value);
}

// An inclusion text that is none is refused as the platform words it, under the parameter's name.
void checkInclusion(const TkqdParamItem& item) {
    try {
        Nutilinclusao::TnInclusao::Ler(item.GetAsString());
    } catch (const Exception& e) {
        throw EkqdError(item.Label() + ": " + e.Message());
    }
}

bool isLineEnd(char byte) { return byte == '\r' || byte == '\n'; }
bool isLineBlank(char byte) { return byte == ' ' || byte == '\t' || isLineEnd(byte); }

// A C0 control or DEL, or the first byte of a C1 control (U+0080 to U+009F, C2 80 to C2 9F in
// UTF-8, as the host reads every typed value).
bool startsControl(const std::string& text, size_t at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    return byte < 0x20 || byte == 0x7F ||
           (byte == 0xC2 && at + 1 < text.size() && static_cast<unsigned char>(text[at + 1]) < 0xA0);
}

// Whether the control character at `at`, inside the text, is one it may hold.
bool allowedInside(const std::string& text, size_t at, TypedControls allowed) {
    if (text[at] == '\t') return allowed.Tabs;
    if (text[at] == '\n') return allowed.LineBreaks;
    return text[at] == '\r' && allowed.LineBreaks && text.compare(at, 2, "\r\n") == 0;
}

std::string withoutLineEnds(std::string text) {
    text.erase(std::remove_if(text.begin(), text.end(), isLineEnd), text.end());
    return text;
}

}  // namespace

std::string TypedText(const std::string& name, const std::string& typed, TypedControls allowed) {
    size_t first = 0, last = typed.size();
    while (first < last && isLineBlank(typed[first])) ++first;
    while (last > first && isLineBlank(typed[last - 1])) --last;
    for (size_t at = first; at < last; ++at)
        if (startsControl(typed, at) && !allowedInside(typed, at, allowed))
            throw EkqdError(name + ": " + QuotedValue(typed) + " contém um caractere de controle");
    return withoutLineEnds(typed.substr(0, first)) + typed.substr(first, last - first) + withoutLineEnds(typed.substr(last));
}

std::string TypedValue(const ParameterDefinition& parameter, const TkqdParamItem& item, const std::string& typed) {
    const std::string text = TypedText(item.Label(), typed, {parameter.LineBreaks, parameter.Inclusion});
    if (item.Kind() == TkqdParamKind::String) return text;
    const std::string value = Trim(text);
    TDateTime date = 0;
    if (item.Kind() == TkqdParamKind::Date && TryStrToDate(value, date)) return DateToStr(date);
    return value;
}

void CheckParameterValue(const ParameterDefinition& parameter, TkqdParamItem& item) {
    item.CheckKind();
    if (item.Kind() == TkqdParamKind::Date && !Trim(item.GetAsString()).empty()) checkDateRange(item);
    if (!parameter.Choices.empty() && !parameter.OtherValuesAccepted) takeOfferedValue(parameter, item);
    if (parameter.Inclusion) checkInclusion(item);
}

void CheckParameters(const ReportDefinition& definition, TkpxReport& report) {
    for (const ParameterDefinition& parameter : definition.Parameters) {
        TkqdParamItem& item = report.GetParams()->Param(parameter.Name);
        CheckParameterValue(parameter, item);
        if (item.Required() && Trim(item.GetAsString()).empty())
            throw EkqdError(item.Label() + ": parâmetro obrigatório não informado");
    }
}
