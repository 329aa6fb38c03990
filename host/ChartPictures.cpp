#include "host/ChartPictures.h"

#include <filesystem>

#include "host/ChartSvg.h"
#include "host/OutputFile.h"
#include "platform/report/Kpxclass.h"

ChartPictures::ChartPictures(TkpxPrintSink& next, const std::string& directory, std::string database)
    : next_(next), directory_(directory), database_(std::move(database)) {
    std::error_code error;
    if (!std::filesystem::is_directory(directory, error))
        throw Exception("O diretório dos gráficos não existe: " + directory);
}

void ChartPictures::SectionPrinted(const TkpxReport& report, const TkpxSectionPrinted& printed) {
    for (const TkpxChartSnapshot& chart : printed.Charts)
        pictures_.emplace_back(report.Name() + "-" + std::to_string(pictures_.size() + 1) + ".svg", ChartSvg(chart));
    next_.SectionPrinted(report, printed);
}

void ChartPictures::Commit() {
    for (const auto& [name, picture] : pictures_) {
        OutputFile file((std::filesystem::path(directory_) / name).string(), database_);
        file.Stream() << picture;
        file.Commit();
    }
}
