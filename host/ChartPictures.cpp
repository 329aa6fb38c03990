#include "host/ChartPictures.h"

#include <filesystem>
#include <memory>

#include "host/ChartSvg.h"
#include "host/InterruptCleanup.h"
#include "platform/report/Kpxclass.h"

ChartPictures::ChartPictures(TkpxPrintSink& next, const std::string& directory, std::string database)
    : next_(next), directory_(directory), database_(std::move(database)) {
    std::error_code error;
    if (!std::filesystem::is_directory(directory, error))
        throw Exception("--charts " + directory + ": o diretório não existe.");
}

void ChartPictures::SectionPrinted(const TkpxReport& report, const TkpxSectionPrinted& printed) {
    for (const TkpxChartSnapshot& chart : printed.Charts)
        pictures_.emplace_back(report.Name() + "-" + std::to_string(pictures_.size() + 1) + ".svg",
                               ChartSvg(chart, printed.Captions));
    next_.SectionPrinted(report, printed);
}

void ChartPictures::Commit(OutputFile* report) {
    if (report) report->Complete();
    std::vector<std::unique_ptr<OutputFile>> files;  // every target checked before any is written
    for (const auto& [name, picture] : pictures_)
        files.push_back(std::make_unique<OutputFile>("--charts", (std::filesystem::path(directory_) / name).string(), database_));
    for (size_t i = 0; i < files.size(); ++i) {
        files[i]->Stream() << pictures_[i].second;
        files[i]->Complete();
    }
    const HeldInterrupts held;  // no interrupt between the first rename and the last
    if (report) report->Replace();
    for (const std::unique_ptr<OutputFile>& file : files) file->Replace();
}
