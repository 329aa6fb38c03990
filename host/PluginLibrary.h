#pragma once

#include <cstdint>
#include <string>

#include "frame/kpxBaseDllReg.h"

// A loaded plug-in: the library stays loaded while this object lives.
class PluginLibrary {
public:
    explicit PluginLibrary(const std::string& path);  // Exception with the loader's message
    ~PluginLibrary();
    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;

    const TkpxBaseDllClass* ClassDll() const { return classDll_(); }
    void Imprimir(int32_t reportHandle) const { imprimir_(reportHandle); }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    void* handle_ = nullptr;
    const TkpxBaseDllClass* (*classDll_)() = nullptr;
    void (*imprimir_)(int32_t) = nullptr;
};
