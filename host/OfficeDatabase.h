#pragma once

#include <string>
#include <vector>

#include "platform/data/Nutildb.h"

// Checks that the database a print or dialog opened is the office's: an SQLite database whose
// sqlite_master lists every one of tables (compared ignoring case). Exception, one line naming
// the file and the cause: "Banco de dados 'FILE': não é um banco de dados SQLite." or
// "Banco de dados 'FILE': falta a tabela NAME." (the first missing in the order given).
void CheckOfficeDatabase(const Nutildb::TnConexao& connection, const std::string& path,
                         const std::vector<std::string>& tables);
