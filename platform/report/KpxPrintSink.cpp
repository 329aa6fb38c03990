#include "platform/report/KpxPrintSink.h"

TkpxPrintSink::~TkpxPrintSink() = default;

void TkpxRecorder::SectionPrinted(const TkpxReport&, const TkpxSectionPrinted& printed) { events_.emplace_back(printed); }

void TkpxRecorder::ProgressStep(const TkpxProgress& progress) { events_.emplace_back(progress); }
