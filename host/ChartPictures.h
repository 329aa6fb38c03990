#pragma once

// `vlum print --charts DIR`: an SVG picture of every chart the report prints, with the texts of
// the section it prints in, passed on to the report's writer meanwhile. The pictures are kept
// until the run has succeeded and then written into DIR as DEFINITION-N.svg, N counting the
// charts in print order from 1: all of them, with the report's own output, or none. The same
// commit removes the pictures an earlier run of the definition left in DIR above this run's N.

#include <sys/stat.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "host/OutputDirectory.h"
#include "host/OutputFile.h"
#include "platform/report/KpxPrintSink.h"

class FileCommit;

class ChartPictures : public TkpxPrintSink {
public:
    // Exception when the directory does not exist or is no directory. definition: the name of the report's
    // definition, which names the pictures. database: the files of the database being read,
    // which no picture may replace and no removal touches.
    ChartPictures(TkpxPrintSink& next, const std::string& directory, std::string definition, DatabaseFiles database);

    bool WantsDetail() const override { return next_.WantsDetail(); }
    void SectionPrinted(const TkpxReport& report, const TkpxSectionPrinted& printed) override;
    void ProgressStep(const TkpxProgress& progress) override { next_.ProgressStep(progress); }

    // Checks every picture's target first; then writes the pictures one at a time, each into a
    // temporary file beside its target that is flushed to disk and closed before the next is
    // created (so no more than one is open, however many there are); then, in one FileCommit,
    // replaces the targets together with the report's output (when given) and removes the
    // regular files of an earlier run's pictures numbered above this run's, listed under the
    // commit's lock on the directory (another run's commit into it done or not begun), never the
    // database or a file this run writes (the report's output, the SQL trace, standard output
    // and standard error, a picture's target; told by device and inode). A failure at any step
    // leaves every file as it was. Exception naming --charts (or the report's output) and the
    // path that failed.
    void Commit(OutputFile* report = nullptr);

private:
    void removeEarlierPictures(FileCommit& commit, const std::shared_ptr<OutputDirectory>& directory,
                               const std::vector<struct stat>& kept) const;

    TkpxPrintSink& next_;
    std::string directory_;
    std::string definition_;
    DatabaseFiles database_;
    std::vector<std::string> pictures_;  // picture N is pictures_[N - 1]
};
