#pragma once

// The one place that decides whether the values given for a report's parameters are
// acceptable, for every report, before anything runs. Every error names the parameter and its
// caption.

#include "host/ReportDefinition.h"

// EConvertError when a non-empty value does not read as the parameter's kind (the platform's
// conversion message); EkqdError listing the choices when the parameter has choices, does not
// accept other values and the non-empty value is none of them.
void CheckParameterValue(const ParameterDefinition& parameter, const TkqdParamItem& item);

// Every parameter of the definition as above, and EkqdError for a required one left empty.
void CheckParameters(const ReportDefinition& definition, const TkpxReport& report);
