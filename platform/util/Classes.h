#pragma once

#include <exception>
#include <string>

#include "platform/util/Api.h"

// Root of the platform's class tree. Objects that travel between host, report and
// data module as 32-bit handles derive from it, so a handle can be type-checked
// with dynamic_cast after it has been looked up.
class VLUM_API TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject();
    virtual std::string ClassName() const;
};

// The platform's general exception: carries the user-facing message in UTF-8.
class VLUM_API Exception : public std::exception {
public:
    explicit Exception(std::string message);
    ~Exception() override;
    const char* what() const noexcept override;
    const std::string& Message() const noexcept { return message_; }

private:
    std::string message_;
};

// A text that could not be read as a number or a date.
class VLUM_API EConvertError : public Exception {
public:
    using Exception::Exception;
    ~EConvertError() override;
};

// A text that does not follow its grammar; the message names the fault and its position.
class VLUM_API EParserError : public Exception {
public:
    using Exception::Exception;
    ~EParserError() override;
};

// A position outside a list or an array.
class VLUM_API ERangeError : public Exception {
public:
    using Exception::Exception;
    ~ERangeError() override;
};

// A database failure; the message is the database's own.
class VLUM_API EDatabaseError : public Exception {
public:
    using Exception::Exception;
    ~EDatabaseError() override;
};
