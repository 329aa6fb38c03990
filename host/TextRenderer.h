#pragma once

#include <string>

#include "host/ReportWriter.h"

// The printed pages as plain text: each section laid out as its objects say (line within the
// section, column, width, alignment), pages separated by a rule, the messages after the report.
// A chart is drawn as a bar chart of text (ChartTextLines) in place of its object.
class TextWriter : public ReportWriter {
public:
    using ReportWriter::ReportWriter;
    bool WantsDetail() const override { return false; }
    void SectionPrinted(const TkpxReport& report, const TkpxSectionPrinted& printed) override;
    void ProgressStep(const TkpxProgress&) override {}
    void Finish(const TkpxReport& report) override;

private:
    int page_ = 0;
};

std::string RenderText(const TkpxReport& report);
