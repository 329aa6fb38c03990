/*
 * Builds a select from the three texts and returns the first field of the first row, or an empty
 * Variant when the query gives no row.
 */
#include "platform/data/nDMSQLDataSet.h"

#include "platform/data/Nutildb.h"

namespace nDMSQLDataSet {

Variant PegarValorCampo(const std::string& from, const std::string& field, const std::string& where) {
    std::string statement = "select " + field + " from " + from;
    if (!where.empty()) statement += " where " + where;
    Nutildb::TnSQLDataSet rows = Nutildb::ExecutarSQL(statement, {}, true, true, 1);
    if (rows->IsEmpty()) return Variant();
    return rows->Fields(0)->Value();
}

}  // namespace nDMSQLDataSet
