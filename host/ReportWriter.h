#pragma once

// A rendering of a report written out as the report prints, section by section. The report's
// message list is no part of it: once the run is over it goes to the user apart (standard error),
// in the rendering's own form.

#include <ostream>
#include <string>

#include "platform/report/Kpxclass.h"

class ReportWriter : public TkpxPrintSink {
public:
    explicit ReportWriter(std::ostream& out) : out_(out) {}
    // After the run: the messages the report collected, in this rendering's form; empty when
    // there are none.
    virtual std::string Messages(const TkpxReport& report) const = 0;

protected:
    std::ostream& out_;
};

// Replays what a report's own recorder kept through a writer: the sections and progress steps
// of a finished run.
void Replay(const TkpxReport& report, ReportWriter& writer);
