/*
 * Walks a JSON-lines transcript, passing each section event's number and captions to the derived
 * checker. It also turns printed amounts and hour counts into integers for the sums.
 */
#include "TotalsChecker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>

int TotalsChecker::Check(const std::string& transcript) {
    int sections = 0;
    std::istringstream lines(transcript);
    for (std::string line; std::getline(lines, line);) {
        // Every line must be JSON; parse throws on a malformed or empty line, ending the check.
        const nlohmann::json event = nlohmann::json::parse(line);
        if (!event.contains("section")) continue;
        ++sections;
        // A section without captions gets an empty map.
        Section(event.at("section").get<int>(), event.value("captions", Captions()));
    }
    return sections;
}

std::string TotalsChecker::Caption(const Captions& captions, const std::string& name) {
    const auto found = captions.find(name);
    return found == captions.end() ? std::string() : found->second;
}

void LineSum::Close(int64_t total, const std::string& what) {
    EXPECT_EQ(total, sum_) << what;
    Reset();
}

int64_t Cents(const std::string& amount) {
    std::string number;
    for (const char c : amount) {
        // Thousands dots are dropped and the decimal comma becomes a point: "1.234,56" becomes
        // "1234.56", which gives 123456 cents.
        if (c == '.') continue;
        number += c == ',' ? '.' : c;
    }
    char* end = nullptr;
    const double value = std::strtod(number.c_str(), &end);
    if (number.empty() || *end != '\0') return -1;
    return std::llround(value * 100);
}

int64_t Minutes(const std::string& hours) {
    const size_t separator = hours.find(':');
    // "12:34" gives 12*60 + 34 = 754.
    return std::stoll(hours.substr(0, separator)) * 60 + std::stoll(hours.substr(separator + 1));
}
