#pragma once

// `vlum print --charts DIR`: an SVG picture of every chart the report prints, passed on to the
// report's writer meanwhile. The pictures are kept until the run has succeeded and then written
// into DIR, each whole, as DEFINITION-N.svg, N counting the charts in print order from 1.

#include <string>
#include <utility>
#include <vector>

#include "platform/report/KpxPrintSink.h"

class ChartPictures : public TkpxPrintSink {
public:
    // Exception when the directory does not exist. database: the file being read, which no
    // picture may replace.
    ChartPictures(TkpxPrintSink& next, const std::string& directory, std::string database);

    bool WantsDetail() const override { return next_.WantsDetail(); }
    void SectionPrinted(const TkpxReport& report, const TkpxSectionPrinted& printed) override;
    void ProgressStep(const TkpxProgress& progress) override { next_.ProgressStep(progress); }

    // Writes the pictures kept; Exception on a failure to write one.
    void Commit();

private:
    TkpxPrintSink& next_;
    std::string directory_;
    std::string database_;
    std::vector<std::pair<std::string, std::string>> pictures_;  // file name, picture
};
