#pragma once

// Apportionment of an amount in whole centavos.

#include <cstdint>
#include <vector>

// The amount split in proportion to the weights (non-negative, at least one above 0): each
// part is its exact share rounded toward zero, and the centavos left over go one each to the
// parts with the largest remainders (the earlier part first on ties), so the parts add up to
// the amount exactly.
std::vector<int64_t> RatearCentavos(int64_t centavos, const std::vector<int64_t>& pesos);
