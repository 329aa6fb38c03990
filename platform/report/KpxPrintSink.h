#pragma once

// Where the sections a report prints go, as they print: the host writes them out at once, so a
// run holds one section and not the document; the recorder keeps them all, for the tests.

#include <cstddef>
#include <vector>

#include "platform/report/KpxRecord.h"
#include "platform/util/Api.h"

class TkpxReport;

class VLUM_API TkpxPrintSink {
public:
    virtual ~TkpxPrintSink();
    // Whether printed sections should carry the print parameters and the main data set's row
    // (what a transcript shows; the row only on the first section after it may have changed, see
    // TkpxSectionPrinted::RowAsBefore); the objects' texts are always there.
    virtual bool WantsDetail() const = 0;
    virtual void SectionPrinted(const TkpxReport& report, const TkpxSectionPrinted& printed) = 0;
    virtual void ProgressStep(const TkpxProgress& progress) = 0;
};

// Keeps every printed section, with all its detail, and every progress step in order: a section
// printed with the row of the one before it keeps a copy of that row.
class VLUM_API TkpxRecorder : public TkpxPrintSink {
public:
    bool WantsDetail() const override { return true; }
    void SectionPrinted(const TkpxReport& report, const TkpxSectionPrinted& printed) override;
    void ProgressStep(const TkpxProgress& progress) override;
    const std::vector<TkpxEvent>& Events() const { return events_; }

private:
    std::vector<TkpxEvent> events_;
    size_t lastSection_ = 0;  // where the last section is in events_, when there is one
};
