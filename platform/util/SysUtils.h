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

// ---- dates (DateUtils.cpp) ----
VLUM_API bool IsValidDate(int year, int month, int day);
VLUM_API int DaysInAMonth(int year, int month);
VLUM_API TDateTime EncodeDate(int year, int month, int day);  // EConvertError when invalid
VLUM_API void DecodeDate(TDateTime value, int& year, int& month, int& day);
VLUM_API TDateTime EncodeTime(int hour, int minute, int second, int millisecond);
VLUM_API void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& millisecond);
VLUM_API TDateTime IncMonth(TDateTime value, int months = 1);  // day clamped to the target month
VLUM_API TDateTime Date();
VLUM_API TDateTime Now();
// Format codes: d dd ddd dddd m mm mmm mmmm yy yyyy h hh n nn s ss z zzz, "/" and ":" as the
// locale's separators, quoted literal text.
VLUM_API std::string FormatDateTime(const std::string& format, TDateTime value);
VLUM_API std::string DateToStr(TDateTime value);
VLUM_API std::string DateTimeToStr(TDateTime value);
// Reads a date in the locale's short date order; EConvertError "'text' não é uma data válida".
VLUM_API TDateTime StrToDate(const std::string& text);
VLUM_API bool TryStrToDate(const std::string& text, TDateTime& value);
// ISO text as stored in the database: 'yyyy-mm-dd', with ' hh:nn:ss' when a time is present.
VLUM_API std::string DateToISO(TDateTime value);
VLUM_API bool TryISOToDate(const std::string& text, TDateTime& value);

// ---- numbers (FormatFloat.cpp, NumberConvert.cpp, MathUtils.cpp) ----
// Masks: 0 # . , literal text in quotes, sections separated by ";" (positive;negative;zero).
// Rounds half away from zero on the decimal value ("0.00" of 0.125 gives "0,13").
VLUM_API std::string FormatFloat(const std::string& mask, double value);
VLUM_API std::string FloatToStr(double value);
VLUM_API std::string IntToStr(int64_t value);
VLUM_API int StrToInt(const std::string& text);  // EConvertError "'text' não é um valor inteiro válido"
VLUM_API int StrToIntDef(const std::string& text, int fallback);
VLUM_API int64_t StrToInt64(const std::string& text);
VLUM_API bool TryStrToInt64(const std::string& text, int64_t& value);
VLUM_API double StrToFloat(const std::string& text);  // EConvertError "'text' não é um valor de ponto flutuante válido"
VLUM_API bool TryStrToFloat(const std::string& text, double& value);
VLUM_API int64_t Round(double value);  // half to even

// ---- text (StrUtils.cpp) ----
VLUM_API std::string Trim(const std::string& text);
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
