/*
 * Reads a report definition from a JSON file into plain structs and turns it into a platform
 * report object. Load parses the whole file, filling parameters, sections with their objects, and
 * variables through the helpers above it. Each helper requires only a few keys and gives every
 * absent key a default. Any JSON or definition fault is rethrown as one Exception naming the file.
 * BuildReport then replays the structs onto a new TkpxReport: parameters, variables, and section
 * by section the layout objects.
 */
#include "host/ReportDefinition.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/util/Nutil.h"
#include "platform/util/SysUtils.h"

namespace {

using nlohmann::json;

// Matching is exact and case-sensitive, so "Integer" throws like any other unknown text, and Load
// reports it as an invalid definition.
TkqdParamKind kindOf(const std::string& text) {
    if (text == "string") return TkqdParamKind::String;
    if (text == "integer") return TkqdParamKind::Integer;
    if (text == "float") return TkqdParamKind::Float;
    if (text == "date") return TkqdParamKind::Date;
    throw Exception("tipo de parâmetro desconhecido '" + text + "'");
}

// Only "name" is required (at throws a json exception when it is absent). The caption falls back
// to the name, so {"name":"ano"} yields caption "ano", kind String, an empty default and not
// required.
ParameterDefinition parameterFrom(const json& node) {
    ParameterDefinition p;
    p.Name = node.at("name").get<std::string>();
    p.Kind = kindOf(node.value("kind", "string"));
    p.Caption = node.value("caption", p.Name);
    p.Default = node.value("default", "");
    p.Required = node.value("required", false);
    // Each choice needs "value"; a missing caption stays empty and is named by its value in
    // ValueListOf.
    for (const json& choice : node.value("choices", json::array()))
        p.Choices.push_back({choice.at("value").get<std::string>(), choice.value("caption", "")});
    p.OtherValuesAccepted = node.value("otherValuesAccepted", false);
    p.Inclusion = node.value("inclusion", false);
    p.LineBreaks = node.value("lineBreaks", false);
    return p;
}

// Only "name" is required; an object without position or width sits at 0,0 and is 10 wide.
ObjectDefinition objectFrom(const json& node) {
    ObjectDefinition o;
    o.Name = node.at("name").get<std::string>();
    o.Text = node.value("text", "");
    o.PrintParam = node.value("param", "");
    o.Format = node.value("format", "");
    o.PageNumber = node.value("page", false);
    o.Image = node.value("image", false);
    o.Memo = node.value("memo", false);
    // The series count; 0, the default, makes the object no chart.
    o.ChartSeries = node.value("chart", 0);
    o.ChartTitle = node.value("title", "");
    o.From = node.value("from", 0);
    o.Left = node.value("left", 0);
    o.Top = node.value("top", 0);
    o.Width = node.value("width", 10);
    // Only the exact text "right" aligns right; any other text, "center" included, aligns left.
    o.Alignment = node.value("align", "left") == "right" ? TkpxAlignment::Right : TkpxAlignment::Left;
    o.Bold = node.value("bold", false);
    return o;
}

SectionDefinition sectionFrom(const json& node) {
    SectionDefinition s;
    // "number" is required and must be a JSON integer; get<int> throws on a string such as "8".
    s.Number = node.at("number").get<int>();
    s.Height = node.value("height", 1);
    // Without "group" the section keeps an empty GroupKey and GroupDetail 8; inside a group, "key"
    // is required.
    if (node.contains("group")) {
        const json& group = node.at("group");
        s.GroupKey = group.at("key").get<std::string>();
        s.GroupDetail = group.value("before", 8);
    }
    for (const json& object : node.value("objects", json::array())) s.Objects.push_back(objectFrom(object));
    return s;
}

// The choices in the platform's value-list form, "Sim=1;Não=0", whose names the parameter's
// editor shows; a choice without caption is named by its value.
std::string ValueListOf(const std::vector<ParameterChoice>& choices) {
    std::string list;
    for (const ParameterChoice& choice : choices)
        Nutil::Add(list, (choice.Caption.empty() ? choice.Value : choice.Caption) + "=" + choice.Value, ";", false);
    return list;
}

// A label whose name starts with this prefix is bound to a field: "Step_1.total" gets DataField
// "total".
constexpr const char* kDataFieldPrefix = "Step_1.";

}  // namespace

ReportDefinition ReportDefinition::Load(const std::string& path) {
    std::ifstream in(path);
    // Opening before parsing gives a missing or unreadable file its own message rather than a
    // parse error.
    if (!in) throw Exception("Definição de relatório não encontrada: " + path);
    try {
        json root = json::parse(in);
        ReportDefinition d;
        d.Name = root.at("name").get<std::string>();
        d.Plugin = root.at("plugin").get<std::string>();
        // An empty query leaves the report without a main data set; PrintReport skips opening one.
        d.Query = root.value("query", "");
        d.PageLength = root.value("pageLength", 60);
        d.HorizontalUnit = root.value("horizontalUnit", 1);
        d.RecordFontStyles = root.value("fontStyles", false);
        for (const json& p : root.value("parameters", json::array())) d.Parameters.push_back(parameterFrom(p));
        for (const json& s : root.value("sections", json::array())) d.Sections.push_back(sectionFrom(s));
        // With "value" (which must be a string) the variable is a text variable; without it the
        // optional stays empty, and BuildReport adds the platform's internal variable of that
        // name.
        for (const json& v : root.value("variables", json::array()))
            d.Variables.push_back({v.at("name").get<std::string>(),
                                   v.contains("value") ? std::optional(v.at("value").get<std::string>()) : std::nullopt});
        return d;
    } catch (const json::exception& e) {
        throw Exception("Definição de relatório inválida " + path + ": " + e.what());
    } catch (const Exception& e) {
        throw Exception("Definição de relatório inválida " + path + ": " + e.Message());
    }
}

// Linear search; when two names differ only in case, the first one defined wins.
const ParameterDefinition* ReportDefinition::FindParameter(const std::string& name) const {
    for (const ParameterDefinition& p : Parameters)
        if (SameText(p.Name, name)) return &p;
    return nullptr;
}

std::unique_ptr<TkpxReport> ReportDefinition::BuildReport() const {
    auto report = std::make_unique<TkpxReport>(PageLength);
    report->SetName(Name);
    for (const ParameterDefinition& p : Parameters) {
        // Parameters are added in definition order, each starting at its Default text.
        TkqdParamItem& item = report->GetParams()->Add(p.Name, p.Kind, p.Default);
        item.SetCaption(p.Caption);
        item.SetRequired(p.Required);
        item.SetValueList(ValueListOf(p.Choices));
    }
    for (const VariableDefinition& v : Variables) {
        if (v.Value) report->Schema().AddVariavelTexto(v.Name, *v.Value);
        else report->Schema().AddVariavelInterna(v.Name);
    }
    TkpxLayout& layout = report->Layout();
    layout.SetHorizontalUnit(HorizontalUnit);
    layout.SetRecordFontStyles(RecordFontStyles);
    // Sections are added in file order, with their numbers as given.
    for (const SectionDefinition& s : Sections) {
        TkpxSection& section = layout.AddSection(s.Number, s.Height);
        section.GroupKey = s.GroupKey;
        section.GroupDetail = s.GroupDetail;
        for (const ObjectDefinition& o : s.Objects) {
            // An entry with From > 0 adds no object: ShowInSection shows the existing object of
            // that name in this section too. The object it returns must belong to section From, or
            // the definition is refused. Its position and other fields are never applied, because
            // continue skips them.
            if (o.From > 0) {
                if (layout.ShowInSection(s.Number, o.Name).Section() != o.From)
                    throw Exception("Objeto '" + o.Name + "' não é da seção " + IntToStr(o.From) + ".");
                continue;
            }
            TkpxObject* object;
            // Image takes precedence over chart, and chart over memo or label.
            if (o.Image) {
                object = &layout.AddImage(s.Number, o.Name);
            } else if (o.ChartSeries > 0) {
                TkpxGrafico& grafico = layout.AddChart(s.Number, o.Name, o.ChartSeries);
                grafico.Chart().Title = o.ChartTitle;
                object = &grafico;
            } else {
                TkpxLabel& label = o.Memo ? layout.AddMemo(s.Number, o.Name) : layout.AddLabel(s.Number, o.Name);
                // An empty text leaves the caption as the platform sets it.
                if (!o.Text.empty()) label.SetCaption(o.Text);
                label.PrintParam = o.PrintParam;
                label.PageNumber = o.PageNumber;
                label.DisplayFormat = o.Format;
                // rfind with position 0 matches the prefix only at the start of the name.
                if (o.Name.rfind(kDataFieldPrefix, 0) == 0) label.DataField = o.Name.substr(std::string(kDataFieldPrefix).size());
                // Bold replaces the whole style set with bold alone; without it the font style is
                // left untouched.
                if (o.Bold) label.Font.Style = TFontStyles{TFontStyle::fsBold};
                object = &label;
            }
            // Position, width and alignment are applied through the base pointer, whatever kind of
            // object was made.
            object->Left = o.Left;
            object->Top = o.Top;
            object->Width = o.Width;
            object->Alignment = o.Alignment;
        }
    }
    return report;
}
