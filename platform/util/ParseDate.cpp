#include <string>

#include "platform/util/Classes.h"
#include "platform/util/SysUtils.h"

// Text to dates: the user's short date form and the ISO form the database stores.

namespace {

enum class DateOrder { DayMonthYear, MonthDayYear, YearMonthDay };

// The order of the short date format, from the first of its d, m and y codes.
DateOrder shortDateOrder() {
    for (char c : FormatSettings().ShortDateFormat) {
        switch (c) {
            case 'y': case 'Y': return DateOrder::YearMonthDay;
            case 'm': case 'M': return DateOrder::MonthDayYear;
            case 'd': case 'D': return DateOrder::DayMonthYear;
            default: break;
        }
    }
    return DateOrder::DayMonthYear;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads numbers and separators left to right; blanks before either are skipped.
class Scanner {
public:
    explicit Scanner(const std::string& text) : text_(text) {}

    bool number(int& value, int& digits, int maxDigits) {
        skipBlanks();
        value = 0;
        digits = 0;
        while (pos_ < text_.size() && isDigit(text_[pos_])) {
            if (++digits > maxDigits) return false;
            value = value * 10 + (text_[pos_++] - '0');
        }
        return digits > 0;
    }

    bool separator(char c) {
        skipBlanks();
        if (pos_ >= text_.size() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }

    bool atEnd() {
        skipBlanks();
        return pos_ == text_.size();
    }

private:
    void skipBlanks() {
        while (pos_ < text_.size() && static_cast<unsigned char>(text_[pos_]) <= ' ') ++pos_;
    }

    const std::string& text_;
    size_t pos_ = 0;
};

// Years of one or two digits fall in 1950..2049.
int fullYear(int year, int digits) {
    if (digits > 2) return year;
    return year < 50 ? 2000 + year : 1900 + year;
}

// Exactly `count` digits at text[pos], as a number; advances pos.
bool fixedDigits(const std::string& text, size_t& pos, size_t count, int& value) {
    if (pos + count > text.size()) return false;
    value = 0;
    for (size_t end = pos + count; pos < end; ++pos) {
        if (!isDigit(text[pos])) return false;
        value = value * 10 + (text[pos] - '0');
    }
    return true;
}

bool expect(const std::string& text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

// Two or three numbers separated by the date separator, in the short date order. With two,
// they are day and month (month and day for a month-first order) of the current year.
bool TryStrToDate(const std::string& text, TDateTime& value) {
    const char separator = FormatSettings().DateSeparator;
    Scanner scanner(text);
    int first, second, third = 0, firstDigits, secondDigits, thirdDigits = 0;
    if (!scanner.number(first, firstDigits, 4) || !scanner.separator(separator) ||
        !scanner.number(second, secondDigits, 4))
        return false;
    bool hasYear = scanner.separator(separator);
    if (hasYear && !scanner.number(third, thirdDigits, 4)) return false;
    if (!scanner.atEnd()) return false;

    DateOrder order = shortDateOrder();
    int year, month, day;
    if (!hasYear) {
        int currentMonth, currentDay;
        DecodeDate(Date(), year, currentMonth, currentDay);
        bool monthFirst = order != DateOrder::DayMonthYear;
        month = monthFirst ? first : second;
        day = monthFirst ? second : first;
    } else if (order == DateOrder::DayMonthYear) {
        day = first, month = second, year = fullYear(third, thirdDigits);
    } else if (order == DateOrder::MonthDayYear) {
        month = first, day = second, year = fullYear(third, thirdDigits);
    } else {
        year = fullYear(first, firstDigits), month = second, day = third;
    }
    if (!IsValidDate(year, month, day)) return false;
    value = EncodeDate(year, month, day);
    return true;
}

TDateTime StrToDate(const std::string& text) {
    TDateTime value = 0;
    if (!TryStrToDate(text, value)) throw EConvertError(QuotedValue(text) + " não é uma data válida");
    return value;
}

// 'yyyy-mm-dd', optionally followed by ' ' or 'T' and 'hh:nn', ':ss' and a fraction of a
// second; digits past the millisecond are dropped.
bool TryISOToDate(const std::string& text, TDateTime& value) {
    size_t pos = 0;
    int year, month, day;
    if (!fixedDigits(text, pos, 4, year) || !expect(text, pos, '-') || !fixedDigits(text, pos, 2, month) ||
        !expect(text, pos, '-') || !fixedDigits(text, pos, 2, day) || !IsValidDate(year, month, day))
        return false;
    TDateTime date = EncodeDate(year, month, day);
    if (pos == text.size()) {
        value = date;
        return true;
    }
    if (!expect(text, pos, ' ') && !expect(text, pos, 'T')) return false;
    int hour, minute, second = 0, millisecond = 0;
    if (!fixedDigits(text, pos, 2, hour) || !expect(text, pos, ':') || !fixedDigits(text, pos, 2, minute))
        return false;
    if (expect(text, pos, ':')) {
        if (!fixedDigits(text, pos, 2, second)) return false;
        if (expect(text, pos, '.')) {
            size_t fractionStart = pos;
            for (int scale = 100; pos < text.size() && isDigit(text[pos]); ++pos, scale /= 10)
                millisecond += (text[pos] - '0') * scale;
            if (pos == fractionStart) return false;
        }
    }
    if (pos != text.size() || hour > 23 || minute > 59 || second > 59) return false;
    value = ComposeDateTime(date, EncodeTime(hour, minute, second, millisecond));
    return true;
}
