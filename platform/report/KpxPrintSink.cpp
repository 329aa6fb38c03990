/*
 * Records printed sections and progress steps in order. A section flagged as printed with the same
 * row gets a copy of the previous section's row.
 */
#include "platform/report/KpxPrintSink.h"

TkpxPrintSink::~TkpxPrintSink() = default;

void TkpxRecorder::SectionPrinted(const TkpxReport&, const TkpxSectionPrinted& printed) {
    auto& kept = std::get<TkpxSectionPrinted>(events_.emplace_back(printed));
    if (printed.RowAsBefore) kept.Row = std::get<TkpxSectionPrinted>(events_[lastSection_]).Row;
    lastSection_ = events_.size() - 1;
}

void TkpxRecorder::ProgressStep(const TkpxProgress& progress) { events_.emplace_back(progress); }
