#pragma once

#include <functional>

// A progress bar on stderr while a report prints; silent when stderr is no terminal.
class ProgressBar {
public:
    explicit ProgressBar(bool enabled) : enabled_(enabled) {}
    ~ProgressBar();  // ends the bar's line, also when the report failed
    std::function<void(int, int)> Observer();

private:
    bool enabled_;
    int lastPercent_ = -1;
};
