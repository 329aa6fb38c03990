#include <sqlite3.h>

#include <string>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "fuzz/checks/SqliteMemory.h"
#include "platform/data/SqlDialect.h"
#include "platform/data/SqlParameterNames.h"
#include "platform/data/SqlTokenizer.h"
#include "platform/util/Classes.h"
#include "platform/util/SysUtils.h"

// The tokens of a statement give it back; its translation keeps every quoted text and
// placeholder, in order and apart, and has the placeholders the statement has; when SQLite
// compiles the translation, the named parameters it finds are those placeholders in the same
// order, so values bound in that order or by name land where meant.

namespace VlumFuzz {

namespace {

using SqlDialect::SqlToken;

std::vector<std::string> QuotedAndPlaceholders(const std::string& statement) {
    std::vector<std::string> kept;
    for (const SqlToken& token : SqlDialect::TokenizeSql(statement))
        if (token.kind == SqlToken::Kind::Quoted || token.kind == SqlToken::Kind::Placeholder)
            kept.push_back(AnsiUpperCase(std::string(token.text)));
    return kept;
}

// Whether every item of part appears in whole, in the same order.
bool InOrder(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
    size_t next = 0;
    for (const std::string& item : whole)
        if (next < part.size() && item == part[next]) ++next;
    return next == part.size();
}

std::vector<std::string> UpperCased(std::vector<std::string> names) {
    for (std::string& name : names) name = AnsiUpperCase(name);
    return names;
}

// The ":name" parameters SQLite finds in the statement, without ':'; false when it does not
// compile as one statement.
bool SqliteNames(const std::string& statement, std::vector<std::string>& names) {
    sqlite3_stmt* prepared = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(MemoryDatabase(), statement.c_str(), static_cast<int>(statement.size()), &prepared, &tail) !=
            SQLITE_OK || prepared == nullptr) {
        sqlite3_finalize(prepared);
        return false;
    }
    // only the first statement was compiled: the names of the rest are not compared
    for (const char* rest = tail; *rest != '\0'; ++rest) {
        if (*rest != ' ' && *rest != '\n' && *rest != '\t' && *rest != '\r') {
            sqlite3_finalize(prepared);
            return false;
        }
    }
    for (int index = 1; index <= sqlite3_bind_parameter_count(prepared); ++index) {
        const char* name = sqlite3_bind_parameter_name(prepared, index);
        if (name != nullptr && name[0] == ':') names.push_back(AnsiUpperCase(name + 1));
    }
    sqlite3_finalize(prepared);
    return true;
}

}  // namespace

void CheckSqlDialect(std::string_view input) {
    const std::string statement(input);
    std::string rebuilt;
    for (const SqlToken& token : SqlDialect::TokenizeSql(statement)) rebuilt += token.text;
    Require(rebuilt == statement, "tokens give the statement back", input);

    std::string translated;
    try {
        translated = SqlDialect::ParaSQLite(statement);
    } catch (const EDatabaseError& refused) {
        Require(refused.Message().starts_with("Comando SQL com aninhamento excessivo"), refused.Message(), input);
        return;
    }
    Require(InOrder(QuotedAndPlaceholders(statement), QuotedAndPlaceholders(translated)),
            "quoted texts and placeholders kept apart: " + translated, input);
    const std::vector<std::string> names = UpperCased(SqlDialect::NomesParametros(statement));
    Require(UpperCased(SqlDialect::NomesParametros(translated)) == names, "same placeholders: " + translated, input);
    std::vector<std::string> seen;
    if (statement.find('\0') == std::string::npos && SqliteNames(translated, seen))
        Require(seen == names, "SQLite finds the same placeholders: " + translated, input);
}

}  // namespace VlumFuzz
