/*
 * Reads the table and column names of an open SQLite connection and checks that the required ones
 * are present. It throws EDatabaseError for an unreadable or busy file, or for the first missing
 * table or column.
 */
#include "host/OfficeDatabase.h"

#include <map>
#include <set>

#include "platform/util/Classes.h"
#include "platform/util/SysUtils.h"

void CheckOfficeDatabase(const Nutildb::TnConexao& connection, const std::string& path,
                         const std::vector<TableColumns>& tables) {
    const std::string file = "Banco de dados '" + path + "': ";
    std::vector<TableColumns> read;
    // Masking with 0xff reduces an extended SQLite result code to its primary code, so an extended
    // busy or corrupt code compares equal to SQLITE_BUSY or SQLITE_CORRUPT.
    const int code = ReadTables(connection.Handle(), read) & 0xff;
    if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) throw EDatabaseError(file + "não é um banco de dados SQLite.");
    if (code == SQLITE_BUSY) throw EDatabaseError(Nutildb::BancoBloqueado(path));
    if (code != SQLITE_OK) throw EDatabaseError(file + "não foi possível lê-lo.");
    // Maps each upper-cased table name to its upper-cased column names. Lookups are upper-cased
    // too, so "Livro.pagina" matches "LIVRO.PAGINA".
    std::map<std::string, std::set<std::string>> columnsOf;
    for (const TableColumns& table : read)
        for (const std::string& column : table.Columns) columnsOf[UpperCase(table.Name)].insert(UpperCase(column));
    for (const TableColumns& table : tables) {
        const auto found = columnsOf.find(UpperCase(table.Name));
        if (found == columnsOf.end()) throw EDatabaseError(file + "falta a tabela " + table.Name + ".");
        for (const std::string& column : table.Columns)
            if (found->second.count(UpperCase(column)) == 0)
                throw EDatabaseError(file + "falta a coluna " + table.Name + "." + column + ".");
    }
}
