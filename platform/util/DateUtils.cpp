/*
 * Converts between TDateTime values and calendar parts, and does day and month arithmetic on them.
 * Every decoding path goes through splitValue, which rounds to whole milliseconds and rejects
 * values outside 0001 to 9999 before any conversion. Encoding goes through IsValidDate or
 * EncodeTime, which throw EConvertError on bad parts. Calendar work is left to std::chrono's
 * civil-date types counted from DateEpoch. Month arithmetic decodes the date, moves a month index,
 * clamps the day and puts the original time back with ComposeDateTime.
 */
#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>

#include "platform/util/Classes.h"
#include "platform/util/SysUtils.h"

// A TDateTime counts days from 30/12/1899; the fraction is the time of day. Before that
// day the value is negative and the fraction still counts forward from midnight
// (-1.25 is 29/12/1899 06:00), so the date is the value truncated toward zero and the
// time is the absolute fraction.

namespace {

using std::chrono::sys_days;
using std::chrono::year_month_day;

constexpr int64_t MSecsPerDay = 86400000;
constexpr sys_days DateEpoch{std::chrono::year{1899} / 12 / 30};
constexpr int64_t FirstDay = -693593;  // 01/01/0001
constexpr int64_t LastDay = 2958465;   // 31/12/9999

[[noreturn]] void raiseInvalidDateTime(TDateTime value) {
    throw EConvertError("'" + FloatToStr(value) + "' não é uma data e hora válida");
}

// The value rounded to whole milliseconds, split into days and the milliseconds of the day.
// EConvertError naming the value when it is no date from 01/01/0001 to 31/12/9999 (NaN and
// the infinities included), before any arithmetic that such a value would overflow.
void splitValue(TDateTime value, int64_t& days, int64_t& msOfDay) {
    // Written as a negated comparison so that NaN, for which every comparison is false, also
    // fails. Bounding the magnitude keeps value * MSecsPerDay well inside int64 for llround.
    if (!(std::fabs(value) < static_cast<double>(LastDay + 1))) raiseInvalidDateTime(value);
    int64_t ms = std::llround(value * MSecsPerDay);
    // Division truncates toward zero, so -1.25 days (-108000000 ms) gives day -1. The day check is
    // still needed because rounding can lift a value just below LastDay + 1 up to that day.
    days = ms / MSecsPerDay;
    if (days < FirstDay || days > LastDay) raiseInvalidDateTime(value);
    // The absolute remainder is the time of day for negative values too: -108000000 ms leaves
    // 21600000, that is 06:00.
    msOfDay = (ms < 0 ? -ms : ms) % MSecsPerDay;
}

}  // namespace

bool IsValidDate(int year, int month, int day) {
    // Same year range as splitValue. DaysInAMonth applies the leap-year rule, so 29/02/1900 is
    // refused.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInAMonth(year, month);
}

int DaysInAMonth(int year, int month) {
    // Checked first so that a bad month raises EConvertError before it becomes a chrono month.
    if (month < 1 || month > 12) throw EConvertError("Argumento inválido para codificar data");
    using namespace std::chrono;
    return static_cast<int>(static_cast<unsigned>(
        year_month_day_last{std::chrono::year{year}, month_day_last{std::chrono::month{static_cast<unsigned>(month)}}}
            .day()));
}

TDateTime EncodeDate(int year, int month, int day) {
    if (!IsValidDate(year, month, day)) throw EConvertError("Argumento inválido para codificar data");
    year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                        std::chrono::day{static_cast<unsigned>(day)}};
    // A whole day count from the epoch: 01/01/1900 gives 2.
    return static_cast<TDateTime>((sys_days{date} - DateEpoch).count());
}

void DecodeDate(TDateTime value, int& year, int& month, int& day) {
    int64_t days, msOfDay;
    splitValue(value, days, msOfDay);
    // Adds the signed day count to the epoch, so day -1 decodes as 29/12/1899.
    year_month_day date{DateEpoch + std::chrono::days{days}};
    year = static_cast<int>(date.year());
    month = static_cast<int>(static_cast<unsigned>(date.month()));
    day = static_cast<int>(static_cast<unsigned>(date.day()));
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        throw EConvertError("Argumento inválido para codificar hora");
    // Milliseconds of the day, at most 86399999, so int arithmetic is enough. Dividing gives the
    // fraction: 12:00 gives 0.5.
    int64_t ms = ((hour * 60 + minute) * 60 + second) * 1000 + millisecond;
    return static_cast<double>(ms) / MSecsPerDay;
}

void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& millisecond) {
    int64_t days, msOfDay;
    splitValue(value, days, msOfDay);
    millisecond = static_cast<int>(msOfDay % 1000);
    second = static_cast<int>(msOfDay / 1000 % 60);
    minute = static_cast<int>(msOfDay / 60000 % 60);
    hour = static_cast<int>(msOfDay / 3600000);
}

TDateTime ComposeDateTime(TDateTime date, TDateTime time) {
    // The date's whole days plus the time's fraction taken as positive. For a negative day the
    // fraction is subtracted so it still counts forward from midnight: day -1 with 06:00 gives
    // -1.25.
    double day = std::trunc(date), fraction = std::fabs(time - std::trunc(time));
    return day >= 0 ? day + fraction : day - fraction;
}

TDateTime IncMonth(TDateTime value, int months) {
    int year, month, day;
    DecodeDate(value, year, month, day);
    // A single month index lets any number of months carry into years. 31/01/2023 plus 1 gives
    // index 2023*12+1, so year 2023 and month 2, and the day is clamped to 28.
    int64_t monthIndex = static_cast<int64_t>(year) * 12 + (month - 1) + months;
    int64_t targetYear = monthIndex / 12;
    int targetMonth = static_cast<int>(monthIndex % 12) + 1;
    // A negative index truncates to year 0 or below and is refused here, before DaysInAMonth and
    // EncodeDate are called.
    if (targetYear < 1 || targetYear > 9999) throw EConvertError("Argumento inválido para codificar data");
    int lastDay = DaysInAMonth(static_cast<int>(targetYear), targetMonth);
    TDateTime date = EncodeDate(static_cast<int>(targetYear), targetMonth, day < lastDay ? day : lastDay);
    // Puts the original time of day back on the moved date.
    return ComposeDateTime(date, value);
}

TDateTime Now() {
    using namespace std::chrono;
    system_clock::time_point now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    // Converts to local time, not UTC. localtime_r is the POSIX reentrant form.
    localtime_r(&seconds, &local);
    // std::tm has nothing below seconds, so the milliseconds are taken from the same time point.
    int ms = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    int second = local.tm_sec < 60 ? local.tm_sec : 59;  // a leap second reads as :59
    return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
           EncodeTime(local.tm_hour, local.tm_min, second, ms);
}

// Now is positive, so truncation drops exactly the time of day.
TDateTime Date() { return std::trunc(Now()); }

TDateTime IncDay(TDateTime value, int days) {
    // Whole days are added to the truncated date and the original time is put back. IncDay(-1.25,
    // 1) gives 0.25, that is 30/12/1899 06:00.
    return ComposeDateTime(std::trunc(value) + days, value);
}

int YearOf(TDateTime value) {
    int year, month, day;
    DecodeDate(value, year, month, day);
    return year;
}

int MonthOf(TDateTime value) {
    int year, month, day;
    DecodeDate(value, year, month, day);
    return month;
}

int DayOf(TDateTime value) {
    int year, month, day;
    DecodeDate(value, year, month, day);
    return day;
}

int DaysInMonth(TDateTime value) {
    int year, month, day;
    DecodeDate(value, year, month, day);
    return DaysInAMonth(year, month);
}

TDateTime StartOfTheMonth(TDateTime value) {
    int year, month, day;
    DecodeDate(value, year, month, day);
    return EncodeDate(year, month, 1);
}

TDateTime EndOfTheMonth(TDateTime value) {
    int year, month, day;
    DecodeDate(value, year, month, day);
    // The last millisecond of the month's last day.
    return ComposeDateTime(EncodeDate(year, month, DaysInAMonth(year, month)), EncodeTime(23, 59, 59, 999));
}

double MonthSpan(TDateTime a, TDateTime b) {
    // The average Gregorian month, 365.25 / 12 days. The result is an approximate month count that
    // ignores which value is later.
    constexpr double ApproxDaysPerMonth = 30.4375;
    return std::fabs(a - b) / ApproxDaysPerMonth;
}
