#pragma once

#include <chrono>
#include <string>
#include <vector>

// The demo data covers the competences January to December of one year.
inline constexpr std::chrono::year kAnoDemo{2025};

// Monday to Friday of the demo year, national holidays and carnival left out, in date order.
std::vector<std::chrono::year_month_day> DiasUteisDoAno();

// The date as the database stores it: 'yyyy-mm-dd'.
std::string DataISO(std::chrono::year_month_day data);
