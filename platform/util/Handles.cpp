/*
 * Maps 32-bit values to live TObject pointers in one table guarded by a mutex, handing out rising
 * values that skip 0, -1 and any value still in use. Registrar, Remover and Procurar all take the
 * same lock. TnHandleRegistrado registers an object on construction and removes it on destruction.
 */
#include "platform/util/Handles.h"

#include <mutex>
#include <unordered_map>

#include "platform/util/SysUtils.h"

namespace {

struct Registry {
    std::mutex mutex;
    std::unordered_map<int32_t, TObject*> objects;
    // The unsigned counter wraps on overflow. Registrar's loop then skips reserved values and
    // values still registered.
    uint32_t next = 0x00010000u;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

bool reserved(int32_t value) { return value == 0 || value == -1; }

}  // namespace

namespace Handles {

int32_t Registrar(TObject* object) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    int32_t value;
    do {
        value = static_cast<int32_t>(r.next++);
    } while (reserved(value) || r.objects.count(value) != 0);
    r.objects.emplace(value, object);
    return value;
}

void Remover(int32_t handle) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.objects.erase(handle);
}

TObject* Procurar(int32_t handle) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    auto found = r.objects.find(handle);
    return found == r.objects.end() ? nullptr : found->second;
}

std::string TextoEndereco(int32_t handle) { return IntToStr(handle); }

TObject* ObjetoDoTexto(const std::string& text) {
    int64_t value = 0;
    // Values outside int32 are refused rather than truncated, so 4294967297 (2^32 + 1) cannot
    // alias handle 1.
    if (!TryStrToInt64(Trim(text), value) || value < INT32_MIN || value > INT32_MAX) return nullptr;
    return Procurar(static_cast<int32_t>(value));
}

}  // namespace Handles

TnHandleRegistrado::TnHandleRegistrado(TObject* object) : value_(Handles::Registrar(object)) {}
TnHandleRegistrado::~TnHandleRegistrado() { Handles::Remover(value_); }
