#pragma once

#include <string>
#include <vector>

#include "db/SchemaTables.h"
#include "platform/data/Nutildb.h"

// Checks that the database a print or dialog opened is the office's: an SQLite database whose
// sqlite_master lists every one of tables with every one of its columns (names compared
// ignoring case; other tables and columns are fine). Exception, one line naming the file and
// the cause: "Banco de dados 'FILE': não é um banco de dados SQLite.", "… falta a tabela
// NAME.", "… falta a coluna TABLE.COLUMN." (the first missing in the order given), or the
// database locked by another program (Nutildb::BancoBloqueado).
void CheckOfficeDatabase(const Nutildb::TnConexao& connection, const std::string& path,
                         const std::vector<TableColumns>& tables);
