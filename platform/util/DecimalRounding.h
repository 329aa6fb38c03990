#pragma once

// Decimal-correct rounding, shared by FormatFloat and Nutil::RoundValor (internal to the
// platform). The value is first taken to 15 significant digits, the precision a double holds
// reliably, and that decimal text is rounded half away from zero: 1.005 reads as
// 1.00500000000000 and rounds to 1.01, although the nearest double lies just below 1.005.

#include <string>

// A value's magnitude rounded to a number of decimals, as digit text.
struct RoundedDigits {
    std::string integer;   // no leading zeros; empty when the integer part is 0
    std::string decimals;  // exactly the number of decimals asked for
    bool IsZero() const {
        return integer.empty() && decimals.find_first_not_of('0') == std::string::npos;
    }
};

// magnitude must be finite and not negative; decimals 0 or more.
RoundedDigits roundDigits(double magnitude, int decimals);
