/*
 * Keeps one process-wide registry from class names to data module factories and creates modules by
 * name. The registry is a function-local static built on first use. A mutex guards every access,
 * and names are compared in upper case. TnSubstituicaoDM puts a different factory in place for its
 * own lifetime and restores the previous one afterwards.
 */
#include "platform/datamodules/Nutilform.h"

#include <map>
#include <mutex>
#include <utility>

#include "platform/util/SysUtils.h"

namespace {

// Factories by class name, keyed by the name in upper case so that look-ups ignore case.
class RegistroDM {
public:
    void Registrar(const std::string& className, Nutilform::TnFabricaDM factory) {
        std::lock_guard lock(mutex_);
        factories_[AnsiUpperCase(className)] = std::move(factory);
    }

    void Remover(const std::string& className) {
        std::lock_guard lock(mutex_);
        factories_.erase(AnsiUpperCase(className));
    }

    // Returns a copy of the factory, so the factory runs outside the lock. An unknown name gives
    // an empty function.
    Nutilform::TnFabricaDM Fabrica(const std::string& className) const {
        std::lock_guard lock(mutex_);
        const auto found = factories_.find(AnsiUpperCase(className));
        return found == factories_.end() ? Nutilform::TnFabricaDM() : found->second;
    }

private:
    mutable std::mutex mutex_;
    std::map<std::string, Nutilform::TnFabricaDM> factories_;
};

RegistroDM& Registro() {
    static RegistroDM registro;
    return registro;
}

}  // namespace

namespace Nutilform {

void RegistrarDM(const std::string& className, TnFabricaDM factory) {
    // Refusing empty factories means an empty result from Fabrica always stands for an
    // unregistered name.
    if (!factory) throw Exception("Fábrica vazia para a classe " + className);
    Registro().Registrar(className, std::move(factory));
}

std::unique_ptr<TnDMPowerParam> CriarDM(const std::string& className) {
    const TnFabricaDM factory = Registro().Fabrica(className);
    // An unknown name gives null here, while CriarDMNovo throws instead.
    return factory ? factory() : nullptr;
}

std::unique_ptr<TnDMPowerParam> CriarDMNovo(const std::string& className) {
    std::unique_ptr<TnDMPowerParam> module = CriarDM(className);
    if (!module) throw Exception("Classe não registrada: " + className);
    return module;
}

void EnderecoInvalido(const std::string& text, const std::string& className) {
    throw Exception("O texto de endereço " + QuotedValue(text) + " não indica um objeto " + className + " ativo.");
}

}  // namespace Nutilform

TnSubstituicaoDM::TnSubstituicaoDM(std::string className, Nutilform::TnFabricaDM substitute)
    : className_(std::move(className)), previous_(Registro().Fabrica(className_)) {
    Nutilform::RegistrarDM(className_, std::move(substitute));
}

TnSubstituicaoDM::~TnSubstituicaoDM() {
    if (previous_) Registro().Registrar(className_, std::move(previous_));
    else Registro().Remover(className_);
}
