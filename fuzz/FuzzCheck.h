#pragma once

// The checks the fuzz targets run on one input each. A check feeds the input to a parser of the
// platform and verifies a round trip or an invariant of what it gives back. Refusing an input
// with the platform's own exception is a valid answer; a broken invariant, a crash or any other
// exception is a fault. The same checks replay the kept corpus under the normal test build.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace VlumFuzz {

// Reports a broken invariant, with the input that broke it, and aborts.
[[noreturn]] void Fail(const std::string& what, std::string_view input);

inline void Require(bool holds, const std::string& what, std::string_view input) {
    if (!holds) Fail(what, input);
}

// The first eight bytes of the input as a double (zero-filled when short) and the rest as text.
double LeadingDouble(std::string_view& input);

void CheckInclusao(std::string_view input);        // inclusion texts
void CheckFiltro(std::string_view input);          // filter expressions, evaluated on a table
void CheckFormatFloat(std::string_view input);     // FormatFloat masks and values
void CheckConversao(std::string_view input);       // date and number text conversions
void CheckFormatDateTime(std::string_view input);  // FormatDateTime formats and values
void CheckSqlDialect(std::string_view input);      // the SQL dialect layer
void CheckObjectText(std::string_view input);      // stored parameter lists

// The check of a target by its name; nullptr for an unknown name.
using Check = void (*)(std::string_view);
Check CheckByName(std::string_view name);

}  // namespace VlumFuzz
