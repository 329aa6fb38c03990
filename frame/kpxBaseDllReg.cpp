#include "frame/kpxBaseDllReg.h"

#include <cstdio>
#include <memory>
#include <string>

#include "platform/util/Handles.h"

namespace {

const TkpxBaseDllClass* FClassDll = nullptr;

// Library main block: runs once when the plug-in is loaded, after the platform's start-up.
struct MainBlock {
    MainBlock() { FClassDll = &kpxClasseRegistrada != nullptr ? kpxClasseRegistrada : nullptr; }
} mainBlock;

std::string hex8(int32_t value) {
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08X", static_cast<uint32_t>(value));
    return digits;
}

}  // namespace

const TkpxBaseDllClass* ClassDll() { return FClassDll; }

void Imprimir(int32_t reportAddress) {
    // The value is looked up, never dereferenced: only a live report object passes.
    TkpxReport* report = Handles::ProcurarComo<TkpxReport>(reportAddress);
    if (!report) throw Exception("Erro: Endereço: " + hex8(reportAddress) + " nao é de relatório.");
    if (!FClassDll) throw Exception("FClassDll está nil.");
    std::unique_ptr<TkpxBaseDll> instance = FClassDll->Create(report);
    instance->ImprimirInterno();
}
