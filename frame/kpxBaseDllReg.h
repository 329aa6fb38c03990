#pragma once

// The plug-in's whole interface to the host: ClassDll gives the registered report class,
// Imprimir prints a report object that the host names by its 32-bit handle.
//
// A plug-in registers its class once, in its report's source:
//     VLUM_REGISTRAR_CLASSE(TvLumORDepartamentoCustoEscritFixo)
// The frame's main block (a static initialiser) stores it in FClassDll at load time.

#include <cstdint>

#include "platform/report/Kpxbasedll.h"

#define VLUM_EXPORT extern "C" __attribute__((visibility("default")))

VLUM_EXPORT const TkpxBaseDllClass* ClassDll();
VLUM_EXPORT void Imprimir(int32_t reportAddress);

// The class a plug-in registers; absent in a plug-in that registers none.
extern const TkpxBaseDllClass* const kpxClasseRegistrada __attribute__((weak));

#define VLUM_REGISTRAR_CLASSE(ReportClass)                                                  \
    namespace {                                                                              \
    constinit const TkpxClassRef<ReportClass> kpxReferenciaDaClasse{#ReportClass};          \
    }                                                                                        \
    const TkpxBaseDllClass* const kpxClasseRegistrada = &kpxReferenciaDaClasse;
