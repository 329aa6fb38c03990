// One libFuzzer target: VLUM_FUZZ_TARGET names the check it runs.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const VlumFuzz::Check check = VlumFuzz::CheckByName(VLUM_FUZZ_TARGET);
    check(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
