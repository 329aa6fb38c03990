#pragma once

#include <string>

#include "platform/memtable/TnClientDataSet.h"

// "<prefix><code as 0000> - <description>", or "<prefix><none>" when the code is null:
// "Departamento Escritório: 0003 - Fiscal", "Atividade: Sem Atividade".
std::string LegendaCodigo(const std::string& prefixo, const std::string& semCodigo, const TField& codigo,
                          const TField& descricao);
