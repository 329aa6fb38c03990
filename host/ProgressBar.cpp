#include "host/ProgressBar.h"

#include <cstdio>
#include <string>

std::function<void(int, int)> ProgressBar::Observer() {
    if (!enabled_) return nullptr;
    return [this](int done, int total) {
        int percent = total > 0 ? static_cast<int>(100LL * done / total) : 0;
        if (percent == lastPercent_) return;
        lastPercent_ = percent;
        int filled = percent * 40 / 100;
        std::fprintf(stderr, "\r[%s%s] %3d%%", std::string(static_cast<size_t>(filled), '#').c_str(),
                     std::string(static_cast<size_t>(40 - filled), ' ').c_str(), percent);
    };
}

ProgressBar::~ProgressBar() {
    if (enabled_ && lastPercent_ >= 0) std::fprintf(stderr, "\n");
}
