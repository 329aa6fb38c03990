/*
 * Binds values to a prepared statement's parameters, either by position from a list or by name
 * through a callback. Both paths convert each Variant with one shared switch. Any bind SQLite
 * refuses is raised as the connection's error together with the statement's own text.
 */
#include "platform/data/StatementBinding.h"

#include "platform/data/SqliteStatement.h"
#include "platform/util/Classes.h"

namespace Nutildb {

namespace {

// Only a bare "?" has no name in SQLite, so it is shown as "?N", "?2" for the second parameter.
std::string ParameterName(sqlite3_stmt* statement, int index) {
    const char* name = sqlite3_bind_parameter_name(statement, index);
    return name != nullptr ? std::string(name) : "?" + std::to_string(index);
}

int BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the temporaries from DateToISO or AsString
    // may die right after the call.
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

int BindValue(sqlite3_stmt* statement, int index, const Variant& value) {
    switch (value.kind()) {
        case Variant::Kind::Null: return sqlite3_bind_null(statement, index);
        case Variant::Kind::Boolean: return sqlite3_bind_int(statement, index, value.AsBoolean() ? 1 : 0);
        case Variant::Kind::Integer: return sqlite3_bind_int64(statement, index, value.AsInt64());
        case Variant::Kind::Float: return sqlite3_bind_double(statement, index, value.AsFloat());
        case Variant::Kind::Date: return BindText(statement, index, DateToISO(value.AsDateTime()));
        case Variant::Kind::String: return BindText(statement, index, value.AsString());
    }
    return SQLITE_MISUSE;
}

}  // namespace

void BindValues(sqlite3* db, sqlite3_stmt* statement, const std::vector<Variant>& values) {
    const size_t parameters = static_cast<size_t>(sqlite3_bind_parameter_count(statement));
    // Both counts are checked before anything is bound: with 2 parameters and 1 value, the message
    // names parameter 2, the first one left without a value.
    if (values.size() < parameters)
        throw EDatabaseError("Nenhum valor informado para o parâmetro " +
                             ParameterName(statement, static_cast<int>(values.size()) + 1) + ".");
    if (values.size() > parameters)
        throw EDatabaseError("Foram informados " + std::to_string(values.size()) + " valores para " +
                             std::to_string(parameters) + " parâmetros do comando SQL.");
    for (size_t i = 0; i < values.size(); ++i)
        if (BindValue(statement, static_cast<int>(i) + 1, values[i]) != SQLITE_OK)
            RaiseDatabaseError(db, sqlite3_sql(statement));
}

void BindValuesByName(sqlite3* db, sqlite3_stmt* statement,
                      const std::function<Variant(const std::string& name)>& valueOf) {
    const int parameters = sqlite3_bind_parameter_count(statement);
    for (int index = 1; index <= parameters; ++index) {
        const std::string name = ParameterName(statement, index);
        // ":pData" asks for "pData", while "@x" or "?1" is passed whole; if valueOf throws, the
        // parameters bound before it stay bound.
        const Variant value = valueOf(name.starts_with(':') ? name.substr(1) : name);
        if (BindValue(statement, index, value) != SQLITE_OK) RaiseDatabaseError(db, sqlite3_sql(statement));
    }
}

}  // namespace Nutildb
