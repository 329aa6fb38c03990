#pragma once

#include <string>
#include <vector>

// The candidates a mistyped name may have meant: those that differ from it by at most a few
// letters or hold it (or are held by it), ignoring case; in the candidates' order.
std::vector<std::string> CloseNames(const std::string& name, const std::vector<std::string>& candidates);
