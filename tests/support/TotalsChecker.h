#pragma once

// Checks that every total a report printed equals the sum of the lines it closes. A report's
// test derives from TotalsChecker and reads each printed section in order (Section); the sums
// and the readers of printed amounts below do the arithmetic.

#include <cstdint>
#include <map>
#include <string>


using Captions = std::map<std::string, std::string>;

class TotalsChecker {
public:
    virtual ~TotalsChecker() = default;
    // Hands every section printed in a transcript (RenderTranscript's JSON lines, a golden file)
    // to Section, in order; the number of sections.
    int Check(const std::string& transcript);

protected:
    virtual void Section(int section, const Captions& captions) = 0;
    // The object's text, empty when the section has no such object.
    static std::string Caption(const Captions& captions, const std::string& name);
};

// The lines since the last total.
class LineSum {
public:
    void Add(int64_t value) {
        sum_ += value;
        lines_ = true;
    }
    // Expects the printed total to equal the sum (`what` names the total in a failure); the sum
    // starts again.
    void Close(int64_t total, const std::string& what);
    int64_t Value() const { return sum_; }
    bool HasLines() const { return lines_; }
    void Reset() { *this = {}; }

private:
    int64_t sum_ = 0;
    bool lines_ = false;
};

// "1.234,56" in cents; -1 for a text that is no amount.
int64_t Cents(const std::string& amount);
// "12:34" (hours and minutes) in minutes.
int64_t Minutes(const std::string& hours);
