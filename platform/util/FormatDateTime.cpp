#include <chrono>
#include <cmath>
#include <string>

#include "platform/util/SysUtils.h"

// Date and time to text. Format codes, in either case:
//   d dd        day without / with a leading zero   ddd dddd  short / long day name
//   ddddd       the locale's ShortDateFormat        dddddd    its LongDateFormat
//   m mm        month                               mmm mmmm  short / long month name
//   yy          two-digit year                      yyyy      four-digit year
//   h hh  n nn  s ss                                hour, minute, second
//   z zzz       milliseconds                        c  ShortDateFormat plus LongTimeFormat when
//   t tt        ShortTimeFormat / LongTimeFormat       the value has a time
//   /  :        the locale's date and time separators
// "m" and "mm" right after an hour code mean minutes ("hh:mm"). Text in double or single
// quotes is copied without the quotes; any other character is copied as it is. There is no
// 12-hour clock (am/pm).

namespace {

struct DateTimeParts {
    int year, month, day, dayOfWeek;  // dayOfWeek: 0 = Sunday
    int hour, minute, second, millisecond;
};

DateTimeParts decode(TDateTime value) {
    DateTimeParts parts{};
    DecodeDate(value, parts.year, parts.month, parts.day);
    DecodeTime(value, parts.hour, parts.minute, parts.second, parts.millisecond);
    std::chrono::year_month_day date{std::chrono::year{parts.year},
                                     std::chrono::month{static_cast<unsigned>(parts.month)},
                                     std::chrono::day{static_cast<unsigned>(parts.day)}};
    parts.dayOfWeek = static_cast<int>(std::chrono::weekday{std::chrono::sys_days{date}}.c_encoding());
    return parts;
}

void appendNumber(std::string& out, int value, int minDigits) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), '0');
    out += digits;
}

char upperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Nested formats (ddddd, c, t...) expand at most two levels deep, so a locale format that
// names itself cannot loop.
constexpr int MaxNesting = 2;

void appendFormatted(std::string& out, const std::string& format, const DateTimeParts& parts, int nesting) {
    const TFormatSettings& settings = FormatSettings();
    char lastToken = ' ';
    size_t i = 0;
    while (i < format.size()) {
        char starter = format[i];
        char token = upperAscii(starter);
        if (token >= 'A' && token <= 'Z') {
            if (token == 'M' && lastToken == 'H') token = 'N';
            lastToken = token;
        }
        size_t runEnd = i + 1;
        while (runEnd < format.size() && format[runEnd] == starter) ++runEnd;
        int count = static_cast<int>(runEnd - i);
        bool canNest = nesting < MaxNesting;
        switch (token) {
            case 'Y': appendNumber(out, count <= 2 ? parts.year % 100 : parts.year, count <= 2 ? 2 : 4); break;
            case 'M':
                if (count <= 2) appendNumber(out, parts.month, count);
                else out += (count == 3 ? settings.ShortMonthNames : settings.LongMonthNames)[parts.month - 1];
                break;
            case 'D':
                if (count <= 2) appendNumber(out, parts.day, count);
                else if (count == 3) out += settings.ShortDayNames[parts.dayOfWeek];
                else if (count == 4) out += settings.LongDayNames[parts.dayOfWeek];
                else if (canNest)
                    appendFormatted(out, count == 5 ? settings.ShortDateFormat : settings.LongDateFormat, parts,
                                    nesting + 1);
                break;
            case 'H': appendNumber(out, parts.hour, count < 2 ? count : 2); break;
            case 'N': appendNumber(out, parts.minute, count < 2 ? count : 2); break;
            case 'S': appendNumber(out, parts.second, count < 2 ? count : 2); break;
            case 'Z': appendNumber(out, parts.millisecond, count < 3 ? count : 3); break;
            case 'T':
                if (canNest)
                    appendFormatted(out, count == 1 ? settings.ShortTimeFormat : settings.LongTimeFormat, parts,
                                    nesting + 1);
                break;
            case 'C':
                if (canNest) {
                    appendFormatted(out, settings.ShortDateFormat, parts, nesting + 1);
                    if (parts.hour != 0 || parts.minute != 0 || parts.second != 0) {
                        out += ' ';
                        appendFormatted(out, settings.LongTimeFormat, parts, nesting + 1);
                    }
                }
                break;
            case '/': out.append(count, settings.DateSeparator); break;
            case ':': out.append(count, settings.TimeSeparator); break;
            case '"':
            case '\'': {
                size_t close = format.find(starter, i + 1);
                if (close == std::string::npos) close = format.size();
                out.append(format, i + 1, close - i - 1);
                runEnd = close < format.size() ? close + 1 : close;
                break;
            }
            default: out.append(format, i, count); break;
        }
        i = runEnd;
    }
}

}  // namespace

std::string FormatDateTime(const std::string& format, TDateTime value) {
    std::string out;
    out.reserve(format.size() + 16);
    appendFormatted(out, format, decode(value), 0);
    return out;
}

std::string DateToStr(TDateTime value) { return FormatDateTime(FormatSettings().ShortDateFormat, value); }

std::string DateTimeToStr(TDateTime value) { return FormatDateTime("c", value); }

std::string DateToISO(TDateTime value) {
    DateTimeParts parts = decode(value);
    std::string out;
    out.reserve(23);
    appendNumber(out, parts.year, 4);
    out += '-';
    appendNumber(out, parts.month, 2);
    out += '-';
    appendNumber(out, parts.day, 2);
    if (parts.hour == 0 && parts.minute == 0 && parts.second == 0 && parts.millisecond == 0) return out;
    out += ' ';
    appendNumber(out, parts.hour, 2);
    out += ':';
    appendNumber(out, parts.minute, 2);
    out += ':';
    appendNumber(out, parts.second, 2);
    if (parts.millisecond != 0) {
        out += '.';
        appendNumber(out, parts.millisecond, 3);
    }
    return out;
}
