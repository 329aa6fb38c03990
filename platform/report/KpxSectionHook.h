#pragma once

// Sets a report's before- or after-section event for as long as the guard lives and gives the
// event its previous handler back when the guard goes, also when the run that hooked it fails.
//
//     TkpxSectionHook hook(report, &TkpxReport::OnAfterSection,
//                          [this](TObject* sender, int section) { DoAfterSection(sender, section); });

#include <utility>

#include "platform/report/Kpxclass.h"

class TkpxSectionHook {
public:
    TkpxSectionHook(TkpxReport& report, TkpxSectionEvent TkpxReport::*event, TkpxSectionEvent handler)
        : report_(report), event_(event), previous_(std::exchange(report.*event, std::move(handler))) {}
    ~TkpxSectionHook() { report_.*event_ = std::move(previous_); }
    TkpxSectionHook(const TkpxSectionHook&) = delete;
    TkpxSectionHook& operator=(const TkpxSectionHook&) = delete;

private:
    TkpxReport& report_;
    TkpxSectionEvent TkpxReport::*event_;
    TkpxSectionEvent previous_;
};
