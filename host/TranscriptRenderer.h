#pragma once

#include <string>

#include "host/ReportWriter.h"

// JSON lines, one object per printed section or progress step; the messages one line each:
//   {"section":8,"page":1,"params":{...},"captions":{...},"row":{...}}
// where "row", the main data set's row, shows only when it differs from the row the last line
// that showed one recorded;
// with, for a section that holds a chart, "charts":{"Gráfico1":{"title":...,"legend":[lines],
// "textStyle":1,"series":[{"format":"0","points":[{"value":3,"label":"Sim","text":"3"}]}]}}
//   {"progress":[1,3]}
//   {"message":{"kind":1,"text":"..."}}
class TranscriptWriter : public ReportWriter {
public:
    using ReportWriter::ReportWriter;
    bool WantsDetail() const override { return true; }
    void SectionPrinted(const TkpxReport& report, const TkpxSectionPrinted& printed) override;
    void ProgressStep(const TkpxProgress& progress) override;
    std::string Messages(const TkpxReport& report) const override;

private:
    TkpxPairs lastRow_;  // the row the last line that wrote one recorded
};

// The whole record of a finished run: its sections and progress steps, then its messages.
std::string RenderTranscript(const TkpxReport& report);
