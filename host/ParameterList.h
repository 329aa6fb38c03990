#pragma once

#include <string>

#include "host/ReportDefinition.h"

// What `vlum params` shows of a report's parameters: per parameter a line
// "NAME: caption (kind[, obrigatório][, padrão VALUE])", then one line per choice
// "  VALUE = caption" and, when the report gives other values a meaning, "  outros valores
// também são aceitos". A report without parameters says so: "O relatório NAME não tem
// parâmetros.".
std::string DescribeParameters(const ReportDefinition& definition);
