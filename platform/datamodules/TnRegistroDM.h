#pragma once

// Registers a data module class under its class name while the object lives; a module's
// source holds one as a static object, so the class is known once the platform has loaded:
//
//     const TnRegistroDM<TvLumDPCalculoApontamentoModulo> kRegistro{"TvLumDPCalculoApontamentoModulo"};

#include <memory>

#include "platform/datamodules/Nutilform.h"

template <class TModulo>
class TnRegistroDM {
public:
    explicit TnRegistroDM(const char* className) {
        Nutilform::RegistrarDM(className, [] { return std::make_unique<TModulo>(); });
    }
};
