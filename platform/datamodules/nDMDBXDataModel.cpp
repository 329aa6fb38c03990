/*
 * Keeps the session's global values in one process-wide map with keys that ignore case. Global
 * reads without inserting, and SetGlobal overwrites.
 */
#include "platform/datamodules/nDMDBXDataModel.h"

#include "platform/util/TextKey.h"

namespace nDMDBXDataModel {

namespace {

// A function-local static is created on first use, so other static objects can set globals during
// their own initialization.
TextKeyMap<std::string>& globais() {
    static TextKeyMap<std::string> valores;
    return valores;
}

}  // namespace

std::string Global(const std::string& name) {
    const auto found = globais().find(name);
    return found == globais().end() ? std::string() : found->second;
}

void SetGlobal(const std::string& name, const std::string& value) { globais().insert_or_assign(name, value); }

void LimparGlobais() { globais().clear(); }

}  // namespace nDMDBXDataModel
