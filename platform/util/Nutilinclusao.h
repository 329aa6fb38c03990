#pragma once

// The user's inclusion text: a list of items separated by ";" (or ","), where an item is a
// code, a whole number from 0 up, or a range "a-b" holding the codes a to b inclusive, with
// a <= b. Blanks around the items and around the "-" are ignored, so "1; 3 ;5 - 9" selects
// 1, 3 and 5 to 9. A blank text selects every code. Any other text (letters, signs, an open
// range such as "5-" or "-3", a reversed range such as "9-5", an empty item as in "1;;3" or
// "1;") is not an inclusion and raises Exception "Inclusão inválida: '<text>'" (the text cut
// at 80 characters, QuotedValue).

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/util/Api.h"
#include "platform/util/Variant.h"

namespace Nutilinclusao {

// A parsed inclusion: single codes and closed ranges, in the order written.
struct VLUM_API TnInclusao {
    std::vector<int64_t> codigos;
    std::vector<std::pair<int64_t, int64_t>> faixas;
    static TnInclusao Ler(const std::string& text);
    bool Vazia() const { return codigos.empty() && faixas.empty(); }
    bool Contem(int64_t code) const;  // true for every code when the inclusion is empty
};

// SQL condition for the inclusion, made of numeric literals only, for example
// "(CODIGOEMPRESA IN (1, 3) OR CODIGOEMPRESA BETWEEN 5 AND 9)"; with several fields the
// conditions of each are joined by " OR " inside parentheses. With withAnd the text starts
// with " and ". An empty inclusion gives an empty text. Types pair up with the fields, or one
// type serves them all; the only type is 1, integer codes. The mode does not change the text.
VLUM_API std::string FilterInterval(const std::vector<std::string>& fields, const std::string& inclusion,
                                    const std::vector<int>& types, bool withAnd, int mode);

// Whether the value, read as an integer, lies in the inclusion; an empty inclusion holds
// every value.
VLUM_API bool CheckInInclusion(const Variant& value, const std::string& inclusion,
                               const std::vector<int>& types, int mode);

}  // namespace Nutilinclusao
