#pragma once

// The user's inclusion text: codes and ranges such as "1;3;5-9".

#include <string>
#include <vector>

#include "platform/util/Api.h"
#include "platform/util/Variant.h"

namespace Nutilinclusao {

// A parsed inclusion: single codes and closed ranges. Exception naming the text when it
// is not an inclusion.
struct VLUM_API TnInclusao {
    std::vector<int64_t> codigos;
    std::vector<std::pair<int64_t, int64_t>> faixas;
    static TnInclusao Ler(const std::string& text);
    bool Contem(int64_t code) const;
};

// SQL condition for the inclusion, made of numeric literals only, for example
// "(CODIGOEMPRESA IN (1, 3) OR CODIGOEMPRESA BETWEEN 5 AND 9)"; with withAnd the text starts
// with " and ". An empty inclusion gives an empty condition. Types: 1 = integer codes.
VLUM_API std::string FilterInterval(const std::vector<std::string>& fields, const std::string& inclusion,
                                    const std::vector<int>& types, bool withAnd, int mode);

// Whether the value lies in the inclusion; an empty inclusion holds every value.
VLUM_API bool CheckInInclusion(const Variant& value, const std::string& inclusion,
                               const std::vector<int>& types, int mode);

}  // namespace Nutilinclusao
