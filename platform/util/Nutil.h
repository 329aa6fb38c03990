#pragma once

#include <string>
#include <vector>

#include "platform/memtable/TFieldType.h"
#include "platform/util/Api.h"
#include "platform/util/SysUtils.h"
#include "platform/util/Variant.h"

namespace Nutil {

// The value as an SQL literal for a field of the given type: NULL for null; dates quoted
// as 'yyyy-mm-dd' ('yyyy-mm-dd hh:nn:ss' for ftDateTime when a time is present); numbers
// plain with "." for decimals; booleans 1/0; text quoted, its quotes doubled. A value that
// does not convert to the type raises EConvertError.
VLUM_API std::string ValorParaSQL(const Variant& value, TFieldType type);

// The value as a literal for a TnClientDataSet filter: NULL for null (for "IS NULL"); numbers
// plain with "." for decimals, the shortest text that reads back as the same value; booleans 1/0; text quoted with its quotes
// doubled; dates quoted in the locale's short date format ('31/01/2024'), or as
// 'yyyy-mm-dd hh:nn:ss' when a time of day is present (the filter reads both).
VLUM_API std::string ValorParaFiltro(const Variant& value);

// ---- time amounts as hours text (NutilTempo.cpp) ----
// Masks: "%h", "%hh", "%hhh", "%hhhhh" ... hours zero-padded to at least as many digits as
// there are h's and never cut (100000 hours print all six digits in "%hhhhh"); "%mm" minutes
// and "%ss" seconds, always two digits; any other character is copied as it is. The usual
// masks: "%h:%mm:%ss", "%h:%mm", "%hhhhh:%mm" for seconds, "%hh:%mm", "%hhh:%mm" for minutes.
// - The amount is truncated toward zero to whole seconds (ConverteSegundoEmHoraStr) or whole
//   minutes (ConverteMinutoEmHoraStr); callers that want rounding round first. A mask without
//   %ss simply leaves the seconds out (5459 s with "%h:%mm" gives "1:30").
// - 0 (and anything that truncates to 0) prints as zero, never blank: "0:00:00", "0:00",
//   "00000:00", "00:00", "000:00".
// - A negative amount prints its absolute value with "-" in front (before the hours):
//   -5400 s with "%hhhhh:%mm" gives "-00001:30"; -61 min with "%hh:%mm" gives "-01:01".
// - NaN and infinities raise EConvertError.
// The boolean arguments are accepted as the callers pass them and do not change the text.
VLUM_API std::string ConverteSegundoEmHoraStr(double seconds, bool flag, const std::string& mask);
VLUM_API std::string ConverteMinutoEmHoraStr(double minutes, bool flag, const std::string& mask, bool flag2);

// ---- numbers (NutilNumero.cpp) ----
// dividend / divisor; 0 when the divisor is 0.
VLUM_API double Dividir(double dividend, double divisor);
// Rounds to the given decimals (0 or more) half away from zero on the value taken to 15
// significant digits, the rounding FormatFloat prints: RoundValor(1.005, 2) is 1.01,
// RoundValor(-0.125, 2) is -0.13.
VLUM_API double RoundValor(double value, int decimals);
// The value as an integer; fallback for null, for text that is no integer and for a value
// outside the int range. Other values convert as Variant::AsInt64 does (floats to the nearest
// integer, halves to even; booleans 1/0; dates their day number).
VLUM_API int VarToIntDef(const Variant& value, int fallback);

// ---- dates (NutilData.cpp) ----
// The number of intervals from one date to another. Interval 6: months between the two dates'
// competences (year * 12 + month, days ignored): 01/01/2025 to 31/12/2025 gives 11, 15/01/2025
// to 14/01/2026 gives 12, and a later "from" gives a negative count. Any other interval raises
// Exception "Intervalo não suportado em TimeStampDiff: <interval>".
VLUM_API int64_t TimeStampDiff(int interval, TDateTime from, TDateTime to);

// ---- text (NutilTexto.cpp) ----
// The ASCII digits of the text, in order; everything else is dropped ("12.345-6" gives "123456").
VLUM_API std::string LimparStrToInteger(const std::string& text);
// The first character in upper case (UTF-8, accented letters too), the rest unchanged:
// "mar" gives "Mar", "éter" gives "Éter".
VLUM_API std::string Capitalize(const std::string& text);
// The pieces of text between separators, empty pieces kept: "1..2" by "." gives
// {"1", "", "2"}; the empty text gives no pieces. An empty separator raises Exception.
VLUM_API std::vector<std::string> StrToStrArray(const std::string& text, const std::string& separator);
// Appends segment to text with separator between them; when text is empty it becomes the
// segment alone. The flag is accepted as the callers pass it and changes nothing.
VLUM_API void Add(std::string& text, const std::string& segment, const std::string& separator, bool flag);

}  // namespace Nutil
