#pragma once

// `vlum print --charts DIR`: an SVG picture of every chart the report prints, with the texts of
// the section it prints in, passed on to the report's writer meanwhile. The pictures are kept
// until the run has succeeded and then written into DIR as DEFINITION-N.svg, N counting the
// charts in print order from 1: all of them, with the report's own output, or none.

#include <string>
#include <utility>
#include <vector>

#include "host/OutputFile.h"
#include "platform/report/KpxPrintSink.h"

class ChartPictures : public TkpxPrintSink {
public:
    // Exception when the directory does not exist. database: the file being read, which no
    // picture may replace.
    ChartPictures(TkpxPrintSink& next, const std::string& directory, std::string database);

    bool WantsDetail() const override { return next_.WantsDetail(); }
    void SectionPrinted(const TkpxReport& report, const TkpxSectionPrinted& printed) override;
    void ProgressStep(const TkpxProgress& progress) override { next_.ProgressStep(progress); }

    // Writes every picture kept into a temporary file beside its target, then replaces the
    // targets together with the report's output (when given): only once every file is
    // completely written, so that a failure leaves every file as it was. Exception naming
    // --charts (or the report's output) and the path that failed.
    void Commit(OutputFile* report = nullptr);

private:
    TkpxPrintSink& next_;
    std::string directory_;
    DatabaseFiles database_;
    std::vector<std::pair<std::string, std::string>> pictures_;  // file name, picture
};
