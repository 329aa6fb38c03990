/*
 * Shared helpers of the fuzz checks: they report a broken invariant with its input, split a
 * leading double off the input, and find a check by its target name.
 */
#include "fuzz/FuzzCheck.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace VlumFuzz {

void Fail(const std::string& what, std::string_view input) {
    std::fprintf(stderr, "invariant broken: %s\ninput (%zu bytes): ", what.c_str(), input.size());
    // Printable ASCII other than backslash is printed as is, and every other byte is printed as
    // \xNN, so each escape in the output stands for exactly one input byte.
    for (unsigned char c : input) std::fprintf(stderr, c >= 0x20 && c < 0x7f && c != '\\' ? "%c" : "\\x%02x", c);
    std::fprintf(stderr, "\n");
    std::abort();
}

double LeadingDouble(std::string_view& input) {
    double value = 0;
    // Takes at most eight bytes, so a shorter input fills only the first bytes of the double,
    // leaves the rest zero and is consumed whole.
    const size_t taken = input.size() < sizeof value ? input.size() : sizeof value;
    std::memcpy(&value, input.data(), taken);
    input.remove_prefix(taken);
    return value;
}

Check CheckByName(std::string_view name) {
    constexpr std::pair<std::string_view, Check> kChecks[] = {
        {"inclusao", CheckInclusao},     {"filtro", CheckFiltro},
        {"formatfloat", CheckFormatFloat}, {"conversao", CheckConversao},
        {"formatdatetime", CheckFormatDateTime}, {"sqldialect", CheckSqlDialect},
        {"objecttext", CheckObjectText},
    };
    // Names are compared exactly, and the first match in the table is returned.
    for (const auto& [known, check] : kChecks)
        if (known == name) return check;
    return nullptr;
}

}  // namespace VlumFuzz
