#pragma once

// A rendering of a report written out as the report prints: sections as they come, then the
// messages once the run is over.

#include <ostream>

#include "platform/report/Kpxclass.h"

class ReportWriter : public TkpxPrintSink {
public:
    explicit ReportWriter(std::ostream& out) : out_(out) {}
    // After the run: the messages the report collected.
    virtual void Finish(const TkpxReport& report) = 0;

protected:
    std::ostream& out_;
};

// Replays what a report's own recorder kept through a writer: the rendering of a finished run.
void Replay(const TkpxReport& report, ReportWriter& writer);
