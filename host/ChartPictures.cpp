#include "host/ChartPictures.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>

#include "host/ChartSvg.h"
#include "host/InterruptCleanup.h"
#include "host/PictureNames.h"
#include "host/TemporaryFile.h"
#include "platform/data/Nutildb.h"
#include "platform/report/Kpxclass.h"

namespace fs = std::filesystem;

namespace {

// The files at paths that exist (links followed), to be told by device and inode.
std::vector<struct stat> filesAt(const std::vector<std::string>& paths) {
    std::vector<struct stat> files;
    for (const std::string& path : paths)
        if (struct stat file {}; !path.empty() && stat(path.c_str(), &file) == 0) files.push_back(file);
    return files;
}

bool isOneOf(const struct stat& file, const std::vector<struct stat>& files) {
    return std::any_of(files.begin(), files.end(),
                       [&](const struct stat& other) { return other.st_dev == file.st_dev && other.st_ino == file.st_ino; });
}

}  // namespace

ChartPictures::ChartPictures(TkpxPrintSink& next, const std::string& directory, std::string definition,
                             DatabaseFiles database)
    : next_(next), directory_(directory), definition_(std::move(definition)), database_(std::move(database)) {
    std::error_code error;
    if (!fs::is_directory(directory, error)) throw Exception("--charts " + directory + ": o diretório não existe.");
}

void ChartPictures::SectionPrinted(const TkpxReport& report, const TkpxSectionPrinted& printed) {
    for (const TkpxChartSnapshot& chart : printed.Charts) pictures_.push_back(ChartSvg(chart, printed.Captions));
    next_.SectionPrinted(report, printed);
}

void ChartPictures::Commit(OutputFile* report) {
    if (report) report->Complete();
    std::vector<std::unique_ptr<OutputFile>> files;
    for (size_t n = 1; n <= pictures_.size(); ++n)
        files.push_back(std::make_unique<OutputFile>(
            "--charts", (fs::path(directory_) / PictureName(definition_, n)).string(), database_));
    for (size_t i = 0; i < files.size(); ++i) {
        files[i]->Stream() << pictures_[i];
        files[i]->Complete();
    }
    {
        const HeldInterrupts held;  // no interrupt between the first rename and the last removal
        if (report) report->Replace();
        for (const std::unique_ptr<OutputFile>& file : files) file->Replace();
        removeEarlierPictures(report);
    }
    if (report) report->SyncDirectory();
    // Every directory a picture was renamed in (a link's target's directory) or removed from.
    std::set<std::string> directories{directory_};
    for (const std::unique_ptr<OutputFile>& file : files) directories.insert(DirectoryOf(file->Target()));
    for (const std::string& directory : directories) SyncDirectory(directory, "--charts " + directory);
}

void ChartPictures::removeEarlierPictures(const OutputFile* report) const {
    const std::vector<struct stat> kept = filesAt({report ? report->Target() : "", Nutildb::TnConexao::TracePath()});
    std::error_code error;
    for (fs::directory_iterator entry(directory_, error), end; !error && entry != end; entry.increment(error)) {
        if (!IsPictureAbove(entry->path().filename().string(), definition_, pictures_.size())) continue;
        const std::string path = entry->path().string();
        struct stat file {};
        if (lstat(path.c_str(), &file) == 0 && (!S_ISREG(file.st_mode) || isOneOf(file, kept) || database_.Holds(path) || unlink(path.c_str()) == 0))
            continue;
        if (errno != ENOENT) throw Exception("Não foi possível remover --charts " + path + ": " + std::strerror(errno));
    }
    if (error) throw Exception("Não foi possível ler --charts " + directory_ + ": " + error.message());
}
