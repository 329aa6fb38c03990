#pragma once

#include <string>

#include "platform/report/Kpxclass.h"

// The printed pages as plain text: each section laid out as its objects say (line within the
// section, column, width, alignment), pages separated by a rule, the messages after the report.
std::string RenderText(const TkpxReport& report);
