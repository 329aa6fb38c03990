#include "host/OfficeDatabase.h"

#include <set>

#include "db/SchemaTables.h"
#include "platform/util/Classes.h"
#include "platform/util/SysUtils.h"

void CheckOfficeDatabase(const Nutildb::TnConexao& connection, const std::string& path,
                         const std::vector<std::string>& tables) {
    const std::string file = "Banco de dados '" + path + "': ";
    std::vector<std::string> read;
    const int code = ReadTableNames(connection.Handle(), read) & 0xff;
    if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) throw EDatabaseError(file + "não é um banco de dados SQLite.");
    if (code != SQLITE_OK) throw EDatabaseError(file + "não foi possível lê-lo.");
    std::set<std::string> names;
    for (const std::string& name : read) names.insert(UpperCase(name));
    for (const std::string& table : tables)
        if (names.count(UpperCase(table)) == 0) throw EDatabaseError(file + "falta a tabela " + table + ".");
}
