#pragma once

// A report definition of the host: which plug-in prints it, its main data set query, its
// parameters, page length and the layout's sections and objects. One JSON file per definition.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/report/Kpxclass.h"

// One value a choice parameter offers, with the text that explains it.
struct ParameterChoice {
    std::string Value;
    std::string Caption;
};

struct ParameterDefinition {
    std::string Name;
    TkqdParamKind Kind = TkqdParamKind::String;
    std::string Caption;
    std::string Default;
    bool Required = false;
    // A choice parameter takes one of these values; the host refuses any other unless the
    // report itself gives other values a meaning (OtherValuesAccepted).
    std::vector<ParameterChoice> Choices;
    bool OtherValuesAccepted = false;
    // An inclusion text (codes and ranges of codes, Nutilinclusao), read as one before the run.
    bool Inclusion = false;
    // A text printed into a memo that keeps its line breaks: a value typed for it may hold them.
    bool LineBreaks = false;
};

struct ObjectDefinition {
    std::string Name;
    std::string Text;
    std::string PrintParam;
    std::string Format;
    bool PageNumber = false;
    bool Image = false;
    bool Memo = false;    // a text that wraps at its width, its section growing to hold it
    int ChartSeries = 0;  // > 0: a chart with that many series
    std::string ChartTitle;
    int From = 0;         // > 0: the object of that section, shown here too
    int Left = 0, Top = 0, Width = 10;
    TkpxAlignment Alignment = TkpxAlignment::Left;
    bool Bold = false;
};

struct SectionDefinition {
    int Number = 0;
    int Height = 1;
    // A group band: "group": {"key": column of the main data set, "before": detail section (8)}.
    std::string GroupKey;
    int GroupDetail = 8;
    std::vector<ObjectDefinition> Objects;
};

// A report variable of the layout: a text it answers, or (no "value") the platform's built-in
// of that name.
struct VariableDefinition {
    std::string Name;
    std::optional<std::string> Value;
};

struct ReportDefinition {
    std::string Name;
    std::string Plugin;
    std::string Query;
    int PageLength = 60;
    int HorizontalUnit = 1;  // layout units per text column
    bool RecordFontStyles = false;  // the transcript shows the labels' font styles
    std::vector<ParameterDefinition> Parameters;
    std::vector<SectionDefinition> Sections;
    std::vector<VariableDefinition> Variables;

    static ReportDefinition Load(const std::string& path);  // Exception naming the file and the fault
    // The parameter of that name, ignoring case; null when the definition has none.
    const ParameterDefinition* FindParameter(const std::string& name) const;
    // A report object with this layout and these parameters at their defaults.
    std::unique_ptr<TkpxReport> BuildReport() const;
};
