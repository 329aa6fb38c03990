#pragma once

// The words of a filter expression: names, numbers, quoted text and symbols.

#include <string>
#include <string_view>
#include <vector>

#include "platform/util/Variant.h"

enum class FilterTokenKind { Name, Number, Text, Symbol, End };

struct FilterToken {
    FilterTokenKind kind;
    std::string text;  // the name, the number as written, the text unquoted, or the symbol
    size_t position;   // 1-based offset in the expression
};

// EDatabaseError naming the expression on an unterminated text or a character out of place.
std::vector<FilterToken> TokenizeFilter(const std::string& expression);

// A number written with "." as decimal point: integer or float. False when the text is not one.
bool ReadFilterNumber(std::string_view text, Variant& value);

[[noreturn]] void RaiseFilterError(const std::string& expression, const std::string& detail);
