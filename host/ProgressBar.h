#pragma once

#include <functional>

// A progress bar on stderr while a report prints; silent when stderr is no terminal.
class ProgressBar {
public:
    explicit ProgressBar(bool enabled) : enabled_(enabled) {}
    ~ProgressBar();  // clears the bar, also when the report failed
    std::function<void(int, int)> Observer();
    // Clears the bar's line, so that what is written next to the terminal starts on a clean line.
    void Finish();

private:
    bool enabled_;
    int lastPercent_ = -1;
};
