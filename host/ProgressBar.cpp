/*
 * Draws a percentage bar on stderr through the callback Observer returns. The line is redrawn in
 * place with a carriage return, only when the whole percent changes. Finish blanks the line, but
 * only once something has been drawn.
 */
#include "host/ProgressBar.h"

#include <cstdio>
#include <string>

namespace {

constexpr int kBarWidth = 40;
constexpr int kLineWidth = kBarWidth + 7;  // "[" bar "] " "nnn%"

}  // namespace

std::function<void(int, int)> ProgressBar::Observer() {
    if (!enabled_) return nullptr;
    return [this](int done, int total) {
        // 100LL keeps done times 100 from overflowing int, and a total of 0 shows 0%. For example,
        // 3 of 8 gives 37.
        int percent = total > 0 ? static_cast<int>(100LL * done / total) : 0;
        if (percent == lastPercent_) return;
        lastPercent_ = percent;
        // At 37%, 37 * 40 / 100 = 14 of the 40 columns are filled.
        int filled = percent * kBarWidth / 100;
        std::fprintf(stderr, "\r[%s%s] %3d%%", std::string(static_cast<size_t>(filled), '#').c_str(),
                     std::string(static_cast<size_t>(kBarWidth - filled), ' ').c_str(), percent);
        std::fflush(stderr);
    };
}

void ProgressBar::Finish() {
    if (!enabled_ || lastPercent_ < 0) return;
    // Overwrites all 47 columns with spaces and returns to the line's start. Resetting
    // lastPercent_ makes the next call draw again, even at the same percent.
    std::fprintf(stderr, "\r%*s\r", kLineWidth, "");
    std::fflush(stderr);
    lastPercent_ = -1;
}

ProgressBar::~ProgressBar() { Finish(); }
