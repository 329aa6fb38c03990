/*
 * Acts as a print sink in front of another sink. Each section is forwarded unchanged once its
 * charts have been turned into SVG texts, which are stored in print order. Commit writes each
 * picture to its own OutputFile and places those files, with the report's output, in one
 * FileCommit on the directory. Inside that commit it lists and removes an earlier run's
 * higher-numbered pictures, sparing the files this run writes. The constructor rejects a missing
 * directory. Pictures come only from sections printed before Commit.
 */
#include "host/ChartPictures.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>

#include "host/ChartSvg.h"
#include "host/FileCommit.h"
#include "host/FileFailure.h"
#include "host/PictureNames.h"
#include "platform/data/Nutildb.h"
#include "platform/report/Kpxclass.h"

namespace fs = std::filesystem;

namespace {

// The files this run writes, to be told by device and inode: those at paths that exist (links
// followed), and those behind standard output and standard error.
std::vector<struct stat> filesWritten(const std::vector<std::string>& paths) {
    // Empty paths are skipped, which covers the report target given as "" when there is no report.
    // stat follows links, so a link is identified by the file it points to.
    std::vector<struct stat> files;
    for (const std::string& path : paths)
        if (struct stat file {}; !path.empty() && stat(path.c_str(), &file) == 0) files.push_back(file);
    for (int descriptor : {STDOUT_FILENO, STDERR_FILENO})
        if (struct stat file {}; fstat(descriptor, &file) == 0) files.push_back(file);
    return files;
}

// Files are compared by device and inode, so the same file reached through another name or link
// still matches.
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
    // "plain/" where plain is a file: the system says ENOTDIR, as it names no directory.
    if (!fs::exists(status) && error != std::errc::not_a_directory)
        throw Exception("--charts " + directory + ": o diretório não existe.");
    if (!fs::is_directory(status)) throw Exception("--charts " + directory + ": não é um diretório.");
}

void ChartPictures::SectionPrinted(const TkpxReport& report, const TkpxSectionPrinted& printed) {
    // Pictures are made before forwarding, using the captions of the same section.
    for (const TkpxChartSnapshot& chart : printed.Charts) pictures_.push_back(ChartSvg(chart, printed.Captions));
    next_.SectionPrinted(report, printed);
}

void ChartPictures::Commit(OutputFile* report) {
    if (report) report->Complete();
    std::vector<std::unique_ptr<OutputFile>> files;
    // n starts at 1, so file n is named PictureName(definition_, n) and holds pictures_[n - 1].
    for (size_t n = 1; n <= pictures_.size(); ++n)
        files.push_back(std::make_unique<OutputFile>(
            "--charts", (fs::path(directory_) / PictureName(definition_, n)).string(), database_));
    for (size_t i = 0; i < files.size(); ++i) {
        files[i]->Stream() << pictures_[i];
        files[i]->Complete();
    }
    const std::shared_ptr<OutputDirectory> directory = OutputDirectory::Of(directory_, "--charts " + directory_);
    FileCommit commit(database_);
    // The report's output is placed before the pictures, and all of them are replaced in the same
    // commit.
    if (report) report->Place(commit);
    for (const std::unique_ptr<OutputFile>& file : files) file->Place(commit);
    commit.Changes(directory);
    commit.Run([&](FileCommit& changes) {
        // The list is built inside the commit's run, so it reflects the files at that moment. The
        // SQL trace and every picture target count as written.
        std::vector<std::string> written{report ? report->Target() : "", Nutildb::TnConexao::TracePath()};
        for (const std::unique_ptr<OutputFile>& file : files) written.push_back(file->Target());
        removeEarlierPictures(changes, directory, filesWritten(written));
    });
}

// Listed under the commit's lock, in the order of their names, so that a run that fails fails
// at the same picture.
void ChartPictures::removeEarlierPictures(FileCommit& commit, const std::shared_ptr<OutputDirectory>& directory,
                                          const std::vector<struct stat>& kept) const {
    std::vector<std::string> earlier;
    // A duplicate is read so that closedir closes only the copy. The directory's own descriptor
    // stays open for the fstatat and removals below.
    const int listing = dup(directory->Descriptor());
    DIR* entries = listing >= 0 ? fdopendir(listing) : nullptr;
    if (!entries) {
        if (listing >= 0) close(listing);
        throw FileFailure("ler", "--charts " + directory_, errno);
    }
    // The duplicate shares its offset with the original descriptor, so rewinding makes the listing
    // start at the first entry.
    rewinddir(entries);
    // errno is cleared before each readdir. A null return with errno still 0 then means the end of
    // the listing, and anything else means a read error.
    errno = 0;
    while (const dirent* entry = readdir(entries)) {
        if (IsPictureAbove(entry->d_name, definition_, pictures_.size())) earlier.push_back(entry->d_name);
        errno = 0;
    }
    const int error = errno;
    closedir(entries);
    if (error != 0) throw FileFailure("ler", "--charts " + directory_, error);
    std::sort(earlier.begin(), earlier.end());
    for (const std::string& name : earlier) {
        const std::string path = (fs::path(directory_) / name).string();
        struct stat file {};
        // AT_SYMLINK_NOFOLLOW means a link named like a picture is not a regular file and is left
        // alone. Files in kept or held by the database are left as well.
        if (fstatat(directory->Descriptor(), name.c_str(), &file, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(file.st_mode) &&
            !isOneOf(file, kept) && !database_.Holds(path))
            commit.Remove(directory, name, "--charts " + path);
    }
}
