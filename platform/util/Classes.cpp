/*
 * Base object and exception types. ClassName gives the readable C++ name of the dynamic type, and
 * Exception keeps its message for what().
 */
#include "platform/util/Classes.h"

#include <cxxabi.h>
#include <typeinfo>
#include <cstdlib>
#include <memory>

TObject::~TObject() = default;

std::string TObject::ClassName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle allocates with malloc, hence std::free. When it fails, the mangled name is
    // returned instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

Exception::Exception(std::string message) : message_(std::move(message)) {}
Exception::~Exception() = default;
const char* Exception::what() const noexcept { return message_.c_str(); }

EConvertError::~EConvertError() = default;
EDatabaseError::~EDatabaseError() = default;
EParserError::~EParserError() = default;
ERangeError::~ERangeError() = default;
