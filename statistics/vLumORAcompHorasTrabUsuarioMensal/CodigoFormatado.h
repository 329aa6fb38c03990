#pragma once

#include <string>

#include "platform/util/SysUtils.h"

// A company or user code as the listings show and key it: "0007", "0012".
inline std::string CodigoFormatado(double codigo) { return FormatFloat("0000", codigo); }
