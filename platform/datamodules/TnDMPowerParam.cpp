/*
 * Holds a module's parameters and owns its named result sets. Derived modules create the sets once
 * with CriarResultado, and callers find them by name.
 */
#include "platform/datamodules/TnDMPowerParam.h"

#include <algorithm>

#include "platform/util/SysUtils.h"

TnDMPowerParam::TnDMPowerParam() = default;

TnDMPowerParam::~TnDMPowerParam() = default;

std::string TnDMPowerParam::Param(const std::string& name) const {
    return params_.GetValues(name);
}

TnClientDataSet* TnDMPowerParam::FindComponent(const std::string& name) const {
    // A linear search that ignores case; a name matches at most one set, because CriarResultado
    // refuses duplicates.
    const auto found = std::find_if(resultados_.begin(), resultados_.end(),
                                    [&](const Resultado& resultado) { return SameText(resultado.name, name); });
    return found == resultados_.end() ? nullptr : found->dataSet.get();
}

TnClientDataSet& TnDMPowerParam::CriarResultado(const std::string& name) {
    if (FindComponent(name)) throw Exception("Componente já existe: " + name);
    // Each set lives on the heap, so the reference returned stays valid when the vector grows.
    resultados_.push_back({name, std::make_unique<TnClientDataSet>()});
    return *resultados_.back().dataSet;
}
