#pragma once

// The run-time helpers the reports use: locale, dates, number formatting, text.
// Dates are TDateTime values: days since 30/12/1899, the time as the fraction.

#include <array>
#include <cstdint>
#include <string>

#include "platform/util/Api.h"

using TDateTime = double;

// The one locale in force. Brazilian defaults; the host may change it, plug-ins never do.
struct VLUM_API TFormatSettings {
    char DecimalSeparator = ',';
    char ThousandSeparator = '.';
    char DateSeparator = '/';
    char TimeSeparator = ':';
    std::string ShortDateFormat = "dd/mm/yyyy";
    std::string LongDateFormat = "dddd, d' de 'mmmm' de 'yyyy";
    std::string ShortTimeFormat = "hh:nn";
    std::string LongTimeFormat = "hh:nn:ss";
    std::array<std::string, 12> ShortMonthNames{"jan", "fev", "mar", "abr", "mai", "jun",
                                                "jul", "ago", "set", "out", "nov", "dez"};
    std::array<std::string, 12> LongMonthNames{"janeiro", "fevereiro", "março",    "abril",
                                               "maio",    "junho",     "julho",    "agosto",
                                               "setembro", "outubro",  "novembro", "dezembro"};
    std::array<std::string, 7> ShortDayNames{"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};
    std::array<std::string, 7> LongDayNames{"domingo", "segunda-feira", "terça-feira", "quarta-feira",
                                            "quinta-feira", "sexta-feira", "sábado"};
};

VLUM_API TFormatSettings& FormatSettings();

// ---- dates (DateUtils.cpp, FormatDateTime.cpp, ParseDate.cpp) ----
VLUM_API bool IsValidDate(int year, int month, int day);
VLUM_API int DaysInAMonth(int year, int month);
VLUM_API TDateTime EncodeDate(int year, int month, int day);  // EConvertError when invalid
// DecodeDate, DecodeTime and everything built on them: EConvertError "'value' não é uma data e
// hora válida" for a value outside 01/01/0001 to 31/12/9999 23:59:59.999, NaN and infinities too.
VLUM_API void DecodeDate(TDateTime value, int& year, int& month, int& day);
VLUM_API TDateTime EncodeTime(int hour, int minute, int second, int millisecond);  // EConvertError when invalid
VLUM_API void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& millisecond);
// The day of date with the time of day of time.
VLUM_API TDateTime ComposeDateTime(TDateTime date, TDateTime time);
VLUM_API TDateTime IncMonth(TDateTime value, int months = 1);  // day clamped to the target month
VLUM_API TDateTime IncDay(TDateTime value, int days = 1);  // time of day kept
VLUM_API int YearOf(TDateTime value);
VLUM_API int MonthOf(TDateTime value);
VLUM_API int DayOf(TDateTime value);
VLUM_API int DaysInMonth(TDateTime value);
VLUM_API TDateTime StartOfTheMonth(TDateTime value);  // first day, 00:00:00.000
VLUM_API TDateTime EndOfTheMonth(TDateTime value);    // last day, 23:59:59.999
// Approximate months between two dates, in either order: |a - b| days / 30.4375
// (364 days give 11.958932238194...).
VLUM_API double MonthSpan(TDateTime a, TDateTime b);
VLUM_API TDateTime Date();
VLUM_API TDateTime Now();
// Format codes, either case: d dd ddd dddd ddddd dddddd m mm mmm mmmm yy yyyy h hh n nn s ss
// z zzz c t tt; "m"/"mm" right after an hour code mean minutes; "/" and ":" give the locale's
// separators; text in double or single quotes is literal, as is any other character. No am/pm.
VLUM_API std::string FormatDateTime(const std::string& format, TDateTime value);
VLUM_API std::string DateToStr(TDateTime value);
VLUM_API std::string DateTimeToStr(TDateTime value);
// Reads a date in the locale's short date order (day, month and year numbers separated by the
// DateSeparator; a year of one or two digits is 1950..2049; without a year, the current one).
// EConvertError "'text' não é uma data válida".
VLUM_API TDateTime StrToDate(const std::string& text);
VLUM_API bool TryStrToDate(const std::string& text, TDateTime& value);
// A date as StrToDate reads it, optionally followed by blanks and a time "hh:nn" or
// "hh:nn:ss" (TimeSeparator). EConvertError "'text' não é uma data e hora válida".
VLUM_API TDateTime StrToDateTime(const std::string& text);
// ISO text as stored in the database: 'yyyy-mm-dd', with ' hh:nn:ss' when a time is present
// and '.zzz' when it has milliseconds. Reading also takes 'T' before the time, 'hh:nn' without
// seconds and any fraction of a second (cut to milliseconds).
VLUM_API std::string DateToISO(TDateTime value);
VLUM_API bool TryISOToDate(const std::string& text, TDateTime& value);

// ---- numbers (FormatFloat.cpp, NumberConvert.cpp, MathUtils.cpp) ----
// Masks: 0 # . , literal text in quotes, sections separated by ";" (positive;negative;zero).
// Rounds half away from zero on the value taken to 15 significant digits ("0.00" of 0.125 gives
// "0,13", of 1.005 gives "1,01"). An empty mask gives FloatToStr. Scientific masks (E+, E-) are
// not supported: EConvertError.
VLUM_API std::string FormatFloat(const std::string& mask, double value);
// Up to 15 significant digits, no thousands separator: "1234,5", "1E20", "1,5E-10"; 17 for the
// few values whose 15-digit text would read back beyond the largest double.
VLUM_API std::string FloatToStr(double value);
VLUM_API std::string IntToStr(int64_t value);
// Integers: decimal digits with an optional sign, blanks around allowed.
VLUM_API int StrToInt(const std::string& text);  // EConvertError "'text' não é um valor inteiro válido"
VLUM_API int StrToIntDef(const std::string& text, int fallback);
VLUM_API int64_t StrToInt64(const std::string& text);
VLUM_API bool TryStrToInt64(const std::string& text, int64_t& value);
VLUM_API double StrToFloat(const std::string& text);  // EConvertError "'text' não é um valor de ponto flutuante válido"
VLUM_API bool TryStrToFloat(const std::string& text, double& value);
VLUM_API double StrToFloatDef(const std::string& text, double fallback);
VLUM_API int64_t Round(double value);  // half to even; Exception when out of the int64 range
// Rounds to a multiple of 10^digits, halves away from zero, computed on the binary value:
// factor := 10^digits; trunc(value / factor + 0.5) * factor, and trunc(value / factor - 0.5)
// * factor for negative values. SimpleRoundTo(1.2345, -2) is 1.23, SimpleRoundTo(-2.5, 0) is -3.
VLUM_API double SimpleRoundTo(double value, int digits = -2);

// ---- text (StrUtils.cpp) ----
VLUM_API std::string Trim(const std::string& text);  // blanks and control characters at both ends
VLUM_API std::string UpperCase(const std::string& text);  // ASCII letters only
// Upper case for UTF-8 text, Latin-1 letters included ("título" gives "TÍTULO").
VLUM_API std::string AnsiUpperCase(const std::string& text);
VLUM_API std::string AnsiLowerCase(const std::string& text);
// Equal ignoring case, accented letters included; accents themselves still count.
VLUM_API bool SameText(const std::string& a, const std::string& b);
VLUM_API int CompareText(const std::string& a, const std::string& b);
// Number of characters (code points) of UTF-8 text, and its first count characters.
VLUM_API size_t Utf8Length(const std::string& text);
VLUM_API std::string Utf8Left(const std::string& text, size_t count);
// The text cut to its first count characters followed by "…" when it is longer.
VLUM_API std::string Utf8Cut(const std::string& text, size_t count);
// A value, typed or stored, as a message quotes it: between single quotes, its first 80
// characters as a reader sees them (LeadingCharacters: a letter with its marks is one), as
// typed or stored, followed by "…" when it is longer, each character that must not reach a reader
// (IsHiddenFromReader: a control character, a NUL among them, a bidi control...) and each
// byte that begins no valid UTF-8 sequence shown as "?". The message thus holds every
// character it shows and no control character. The conversion errors of this unit quote the
// text so. Paths are quoted whole, never through this.
VLUM_API std::string QuotedValue(const std::string& value);
