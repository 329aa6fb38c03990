#include "platform/util/TextColumns.h"

#include <utf8proc.h>

#include "platform/util/Utf8Text.h"

int CharacterColumns(char32_t code) {
    if (IsHiddenFromReader(code)) return 1;
    return utf8proc_charwidth(static_cast<utf8proc_int32_t>(code));
}
