#pragma once

// The host's data module as the reports see it: the global values of the session, a
// name=value list the host sets (`vlum dialog` and `vlum print` take them with -g), such as the
// active company "gCodigoEmpresaAtiva".

#include <string>

#include "platform/util/Api.h"

namespace nDMDBXDataModel {

// The value of a global; empty when it is not set. Names are compared ignoring case.
VLUM_API std::string Global(const std::string& name);
VLUM_API void SetGlobal(const std::string& name, const std::string& value);
// Forgets every global value.
VLUM_API void LimparGlobais();

}  // namespace nDMDBXDataModel
