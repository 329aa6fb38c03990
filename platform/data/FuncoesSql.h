#pragma once

// The SQL functions every connection gives the queries it runs.
//
// CODIGO_INCLUIDO(codigo, inclusao): 1 when the code lies in the inclusion text (see
// Nutilinclusao; a blank text holds every code), 0 when it does not, null for a null code. The
// text is read once per statement, however many rows ask. An invalid text fails the statement
// with the platform's "Inclusão inválida: '<text>'".

#include "platform/util/Api.h"

struct sqlite3;

namespace Nutildb {

void RegistrarFuncoesSql(sqlite3* db);

// When the statement that just failed failed inside one of these functions, raises the
// exception that function raised, as it was; otherwise does nothing.
void RelancarFalhaFuncaoSql();

}  // namespace Nutildb
