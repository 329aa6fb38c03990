#pragma once

// Objects handed across the plug-in boundary travel as 32-bit values: the report object given
// to Imprimir, and the objects that reports and data modules pass each other as "address text"
// (the decimal text of the value). A value is never an address: it is looked up here and is
// honoured only while its object is alive and registered, so a stale or forged value is refused
// instead of dereferenced.

#include <cstdint>
#include <string>

#include "platform/util/Api.h"
#include "platform/util/Classes.h"

namespace Handles {

// Registers a live object and gives its value (never 0 or -1).
VLUM_API int32_t Registrar(TObject* object);
VLUM_API void Remover(int32_t handle);
// The object behind a value, or nullptr when the value names none.
VLUM_API TObject* Procurar(int32_t handle);

template <class T>
T* ProcurarComo(int32_t handle) {
    return dynamic_cast<T*>(Procurar(handle));
}

// Address text: the decimal text of a value, and back (nullptr for text that names no object).
VLUM_API std::string TextoEndereco(int32_t handle);
VLUM_API TObject* ObjetoDoTexto(const std::string& text);

}  // namespace Handles

// Keeps an object registered for as long as it lives.
class VLUM_API TnHandleRegistrado {
public:
    explicit TnHandleRegistrado(TObject* object);
    ~TnHandleRegistrado();
    TnHandleRegistrado(const TnHandleRegistrado&) = delete;
    TnHandleRegistrado& operator=(const TnHandleRegistrado&) = delete;
    int32_t Valor() const { return value_; }

private:
    int32_t value_;
};
