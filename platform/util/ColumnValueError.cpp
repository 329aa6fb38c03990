/*
 * Builds the Portuguese message for a stored value that does not read as its column's kind,
 * quoting the value the shared way.
 */
#include "platform/util/ColumnValueError.h"

#include "platform/util/SysUtils.h"

std::string ColumnValueError(const std::string& text, const std::string& column, ColumnValueKind kind) {
    // Any kind other than Date or Integer, that is Number, gets the general number phrase.
    const char* what = kind == ColumnValueKind::Date      ? "uma data válida"
                       : kind == ColumnValueKind::Integer ? "um número inteiro válido"
                                                          : "um número válido";
    return "Valor " + QuotedValue(text) + " da coluna " + column + " não é " + what + ".";
}
