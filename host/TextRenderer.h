#pragma once

#include <string>

#include "host/ReportWriter.h"

// The printed pages as plain text: each section laid out as its objects say (line within the
// section, column, width, alignment), pages separated by a rule. A chart is drawn as a bar chart
// of text (ChartTextLines) in place of its object. The messages are the list's column title
// ("Mensagem" unless the report configured another), then a line "KIND: TEXT" each. The pages'
// texts show as ShownCells gives them: composed, a TAB as a blank, a character hidden from a
// reader (a line feed outside a memo's line ends, an ESC, a NUL, a bidi control...) as "?", each
// character in the columns a terminal gives it; the messages as ReaderText gives them, the same
// characters as "?" but not composed.
class TextWriter : public ReportWriter {
public:
    using ReportWriter::ReportWriter;
    bool WantsDetail() const override { return false; }
    void SectionPrinted(const TkpxReport& report, const TkpxSectionPrinted& printed) override;
    void ProgressStep(const TkpxProgress&) override {}
    std::string Messages(const TkpxReport& report) const override;

private:
    int page_ = 0;
};

// The pages of a finished run, without its messages.
std::string RenderText(const TkpxReport& report);
// Its messages as TextWriter gives them.
std::string TextMessages(const TkpxReport& report);
