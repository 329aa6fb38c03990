#pragma once

// The one place that decides whether the values given for a report's parameters are
// acceptable, for every report, before anything runs, and what the report receives of a value
// a user typed. Every error names the parameter and its caption.

#include "host/ReportDefinition.h"

// A value typed for the report (a parameter's, a global's, a --conf text) may hold a TAB, CR or
// LF at either end, blanks as a space is (a script saved with CRLF line ends), but no other
// control character (C0, DEL, C1) anywhere and none of these inside it: EkqdError naming what it
// was typed for, the value quoted with each control character shown as "?".
void CheckTypedText(const std::string& name, const std::string& typed);

// The value the parameter receives for the text typed, once CheckTypedText accepts it under the
// parameter's name and caption: a date, an integer or a floating value without the blanks around
// it, a date that reads written dd/mm/aaaa as the date editor shows it; a text exactly as typed
// (CheckParameterValue then gives a closed choice its offered value).
std::string TypedValue(const TkqdParamItem& item, const std::string& typed);

// EConvertError when a non-empty value does not read as the parameter's kind (the platform's
// conversion message: integers are 32-bit); EkqdError for a date outside 01/01/1900 to
// 31/12/2099, and, listing the choices, when the parameter has choices, does not accept other
// values and the non-empty value is none of them, and for an inclusion text that is none (the
// platform's "Inclusão inválida" under the parameter's name). A text with closed choices is
// compared without the blanks around it and, once accepted, holds the value offered.
void CheckParameterValue(const ParameterDefinition& parameter, TkqdParamItem& item);

// Every parameter of the definition as above, and EkqdError for a required one left empty.
void CheckParameters(const ReportDefinition& definition, TkpxReport& report);
