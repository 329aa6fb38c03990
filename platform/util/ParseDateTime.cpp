/*
 * Reads a date with an optional time: the input is trimmed and split at its first blank, the left
 * part is read by TryStrToDate and the trimmed rest by tryTime, and ComposeDateTime joins the two;
 * without a blank the time is midnight.
 */
#include <string>

#include "platform/util/Classes.h"
#include "platform/util/SysUtils.h"

namespace {

// One or two digits at text[pos]; advances pos.
bool timePart(const std::string& text, size_t& pos, int& value) {
    size_t start = pos;
    value = 0;
    // At most two digits are taken, so "123:00" stops after "12" and fails on the '3' where the
    // separator must be.
    while (pos < text.size() && pos - start < 2 && text[pos] >= '0' && text[pos] <= '9')
        value = value * 10 + (text[pos++] - '0');
    return pos > start;
}

// "hh:nn" or "hh:nn:ss" with the locale's time separator, nothing else.
bool tryTime(const std::string& text, TDateTime& value) {
    const char separator = FormatSettings().TimeSeparator;
    size_t pos = 0;
    int hour, minute, second = 0;
    if (!timePart(text, pos, hour) || pos >= text.size() || text[pos++] != separator || !timePart(text, pos, minute))
        return false;
    if (pos < text.size() && (text[pos++] != separator || !timePart(text, pos, second))) return false;
    // One-digit parts pass, so "9:5" reads as 09:05; the ranges are checked only here, which
    // rejects "24:00".
    if (pos != text.size() || hour > 23 || minute > 59 || second > 59) return false;
    value = EncodeTime(hour, minute, second, 0);
    return true;
}

}  // namespace

TDateTime StrToDateTime(const std::string& input) {
    const std::string text = Trim(input);
    const size_t blank = text.find(' ');
    TDateTime date = 0, time = 0;
    const bool valid = blank == std::string::npos
                           ? TryStrToDate(text, date)
                           : TryStrToDate(text.substr(0, blank), date) && tryTime(Trim(text.substr(blank)), time);
    if (!valid) throw EConvertError(QuotedValue(input) + " não é uma data e hora válida");
    return ComposeDateTime(date, time);
}
