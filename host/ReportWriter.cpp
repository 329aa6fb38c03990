/*
 * Replays a finished report's recorded events in order: section prints go to SectionPrinted, every
 * other event is a progress step.
 */
#include "host/ReportWriter.h"

#include <variant>

void Replay(const TkpxReport& report, ReportWriter& writer) {
    for (const TkpxEvent& event : report.Events()) {
        if (const auto* printed = std::get_if<TkpxSectionPrinted>(&event)) writer.SectionPrinted(report, *printed);
        else writer.ProgressStep(std::get<TkpxProgress>(event));
    }
}
