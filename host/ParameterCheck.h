#pragma once

// The one place that decides whether the values given for a report's parameters are
// acceptable, for every report, before anything runs, and what the report receives of a value
// a user typed. Every error names the parameter and its caption.

#include "host/ReportDefinition.h"

// The control characters a value typed for a parameter may hold inside it: the line breaks of
// a text that prints into a memo keeping them (LF, and CR LF as one break), and the TABs of an
// inclusion text, blanks to it as the space is.
struct TypedControls {
    bool LineBreaks = false;
    bool Tabs = false;
};

// A value typed for the report (a parameter's, a global's, a --conf text) as the report takes it:
// without the CRs and LFs at either end, the line end of a script that typed it (CRLF or LF), and
// with the blanks and TABs there as typed. EkqdError naming what it was typed for, the value
// quoted with each control character shown as "?", when it holds any other control character
// (C0, DEL, C1) there or any inside it but those `allowed` (a CR alone never is).
std::string TypedText(const std::string& name, const std::string& typed, TypedControls allowed = {});

// The value the parameter receives for the text typed, once TypedText accepts it under the
// parameter's name and caption, with the line breaks or TABs its definition allows: a date, an
// integer or a floating value without the blanks around it, a date that reads written dd/mm/aaaa
// as the date editor shows it; a text as TypedText gives it (CheckParameterValue then gives a
// closed choice its offered value).
std::string TypedValue(const ParameterDefinition& parameter, const TkqdParamItem& item, const std::string& typed);

// EConvertError when a non-empty value does not read as the parameter's kind (the platform's
// conversion message: integers are 32-bit); EkqdError for a date outside 01/01/1900 to
// 31/12/2099, and, listing the choices, when the parameter has choices, does not accept other
// values and the non-empty value is none of them, and for an inclusion text that is none (the
// platform's "Inclusão inválida" under the parameter's name). A text with closed choices is
// compared without the blanks around it and, once accepted, holds the value offered.
void CheckParameterValue(const ParameterDefinition& parameter, TkqdParamItem& item);

// Every parameter of the definition as above, and EkqdError for a required one left empty.
void CheckParameters(const ReportDefinition& definition, TkpxReport& report);
