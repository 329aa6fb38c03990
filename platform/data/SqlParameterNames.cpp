/*
 * Lists a statement's placeholders from its tokens, so quoted text and comments never add one,
 * keeping each name once in its first spelling.
 */
#include "platform/data/SqlParameterNames.h"

#include <unordered_set>

#include "platform/data/SqlTokenizer.h"
#include "platform/util/SysUtils.h"

namespace SqlDialect {

std::vector<std::string> NomesParametros(const std::string& statement) {
    std::vector<std::string> names;
    std::unordered_set<std::string> seen;
    for (const SqlToken& token : TokenizeSql(statement)) {
        if (token.kind != SqlToken::Kind::Placeholder) continue;
        std::string name(token.text.substr(1));
        // Names are compared upper-cased, so ":PDATA" after ":pData" adds nothing.
        if (seen.insert(AnsiUpperCase(name)).second) names.push_back(std::move(name));
    }
    return names;
}

}  // namespace SqlDialect
