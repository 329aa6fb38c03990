#pragma once

// The host's cost data module as the reports run it.

#include <string>

#include "platform/datamodules/TnDMPowerParam.h"

inline constexpr const char* kClasseModuloCustos = "TvLumDPCustoFixoCustoVariavel";

// A result set of the module; Exception "Componente não encontrado: <nome>" when it has none.
TnClientDataSet& ConjuntoModuloCustos(const TnDMPowerParam& modulo, const std::string& nome);
