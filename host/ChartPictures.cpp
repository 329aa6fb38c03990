#include "host/ChartPictures.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "host/ChartSvg.h"
#include "host/FileCommit.h"
#include "host/PictureNames.h"
#include "platform/data/Nutildb.h"
#include "platform/report/Kpxclass.h"

namespace fs = std::filesystem;

namespace {

// The files this run writes, to be told by device and inode: those at paths that exist (links
// followed), and those behind standard output and standard error.
std::vector<struct stat> filesWritten(const std::vector<std::string>& paths) {
    std::vector<struct stat> files;
    for (const std::string& path : paths)
        if (struct stat file {}; !path.empty() && stat(path.c_str(), &file) == 0) files.push_back(file);
    for (int descriptor : {STDOUT_FILENO, STDERR_FILENO})
        if (struct stat file {}; fstat(descriptor, &file) == 0) files.push_back(file);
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
    const fs::file_status status = fs::status(directory, error);
    if (!fs::exists(status)) throw Exception("--charts " + directory + ": o diretório não existe.");
    if (!fs::is_directory(status)) throw Exception("--charts " + directory + ": não é um diretório.");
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
    FileCommit::Run([&](FileCommit& commit) {
        if (report) report->Replace(commit);
        for (const std::unique_ptr<OutputFile>& file : files) file->Replace(commit);
        std::vector<std::string> written{report ? report->Target() : "", Nutildb::TnConexao::TracePath()};
        for (const std::unique_ptr<OutputFile>& file : files) written.push_back(file->Target());
        removeEarlierPictures(commit, filesWritten(written));
    });
}

// In the order of their names, so that a run that fails fails at the same picture.
void ChartPictures::removeEarlierPictures(FileCommit& commit, const std::vector<struct stat>& kept) const {
    std::vector<std::string> earlier;
    std::error_code error;
    for (fs::directory_iterator entry(directory_, error), end; !error && entry != end; entry.increment(error))
        if (IsPictureAbove(entry->path().filename().string(), definition_, pictures_.size()))
            earlier.push_back(entry->path().string());
    if (error) throw Exception("Não foi possível ler --charts " + directory_ + ": " + error.message());
    std::sort(earlier.begin(), earlier.end());
    for (const std::string& path : earlier) {
        struct stat file {};
        if (lstat(path.c_str(), &file) == 0 && S_ISREG(file.st_mode) && !isOneOf(file, kept) && !database_.Holds(path))
            commit.Remove(path, "--charts " + path);
    }
}
