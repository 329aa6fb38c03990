#pragma once

// The message of a stored value that does not read as what its column holds, naming the
// column, wherever the value is read: "Valor 'abc' da coluna VALOR não é um número válido."

#include <string>

#include "platform/util/Api.h"

enum class ColumnValueKind { Number, Integer, Date };

// The value quoted as every message quotes one (QuotedValue).
VLUM_API std::string ColumnValueError(const std::string& text, const std::string& column, ColumnValueKind kind);
