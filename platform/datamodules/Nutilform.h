#pragma once

// Data modules by class name. The host registers a factory per module class; a report asks
// for a module by that name. Names are compared ignoring case.

#include <functional>
#include <memory>
#include <string>

#include "platform/datamodules/TnDMPowerParam.h"
#include "platform/util/Api.h"
#include "platform/util/Handles.h"

namespace Nutilform {

using TnFabricaDM = std::function<std::unique_ptr<TnDMPowerParam>()>;

// Registers the factory of a class; registering a name again replaces its factory.
// Exception when the factory is empty.
VLUM_API void RegistrarDM(const std::string& className, TnFabricaDM factory);

// A new module of the class; Exception "Classe não registrada: <className>" when the class is
// not registered.
VLUM_API std::unique_ptr<TnDMPowerParam> CriarDMNovo(const std::string& className);
// A new module of the class; nullptr when the class is not registered (the callers treat a
// missing module as nothing to print).
VLUM_API std::unique_ptr<TnDMPowerParam> CriarDM(const std::string& className);

// Raises Exception "O texto de endereço '<text>' não indica um objeto <className> ativo.".
[[noreturn]] VLUM_API void EnderecoInvalido(const std::string& text, const std::string& className);

// The live object of class T that an address text (Handles::TextoEndereco) names. The text is
// looked up in Handles and type-checked, never read as an address; EnderecoInvalido when it
// names no live object or one of another class. className names T in the message.
template <class T>
T& ObjetoDoEndereco(const std::string& text, const std::string& className) {
    if (T* object = dynamic_cast<T*>(Handles::ObjetoDoTexto(text))) return *object;
    EnderecoInvalido(text, className);
}

}  // namespace Nutilform

// Registers a substitute factory for a class while it lives and puts back the previous
// factory (or no registration) when destroyed. Tests use it to give a report a module with
// literal result sets.
class VLUM_API TnSubstituicaoDM {
public:
    TnSubstituicaoDM(std::string className, Nutilform::TnFabricaDM substitute);
    ~TnSubstituicaoDM();
    TnSubstituicaoDM(const TnSubstituicaoDM&) = delete;
    TnSubstituicaoDM& operator=(const TnSubstituicaoDM&) = delete;

private:
    std::string className_;
    Nutilform::TnFabricaDM previous_;
};
