/*
 * Loads a plug-in shared library and looks up its ClassDll and Imprimir entry points. The library
 * is unloaded at once if either one is missing, or later by the destructor.
 */
#include "host/PluginLibrary.h"

#include <dlfcn.h>

#include "platform/util/Classes.h"

namespace {

// dlerror gives null when no loader error is pending, hence the fallback text.
std::string loaderError() {
    const char* error = dlerror();
    return error ? error : "erro desconhecido";
}

}  // namespace

PluginLibrary::PluginLibrary(const std::string& path) : path_(path) {
    // RTLD_LOCAL keeps each plug-in's own symbols to itself.
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) throw Exception("Não foi possível carregar o plug-in " + path + ": " + loaderError());
    classDll_ = reinterpret_cast<const TkpxBaseDllClass* (*)()>(dlsym(handle_, "ClassDll"));
    imprimir_ = reinterpret_cast<void (*)(int32_t)>(dlsym(handle_, "Imprimir"));
    // The destructor does not run for a constructor that throws, so the library is unloaded here
    // before the exception.
    if (!classDll_ || !imprimir_) {
        dlclose(handle_);
        throw Exception("O arquivo " + path + " não é um plug-in de relatório.");
    }
}

PluginLibrary::~PluginLibrary() { dlclose(handle_); }
