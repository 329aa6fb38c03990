#include "host/RunOutputs.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "host/OutputTarget.h"
#include "host/PictureNames.h"
#include "platform/data/Nutildb.h"
#include "platform/util/Classes.h"
#include "platform/util/FilePlace.h"

namespace {

struct Output {
    std::string What;  // how a message names it: the option and the path
    std::string Path;  // empty for standard output
    std::optional<RealFile> File;
    // Standard output, or a trace on standard error: the two may share a file (`>log 2>&1`).
    bool StandardStream = false;
};

const std::string kStandardOutput = "a saída padrão";

[[noreturn]] void refuseOneFile(const std::string& first, const std::string& second) {
    const std::string lead = first == kStandardOutput ? "A saída padrão" : first;
    throw Exception(lead + " e " + second + " são o mesmo arquivo: nada será gravado.");
}

void checkDistinct(const std::vector<Output>& outputs) {
    for (size_t i = 0; i < outputs.size(); ++i)
        for (size_t j = i + 1; j < outputs.size(); ++j)
            if (outputs[i].File && outputs[i].File == outputs[j].File &&
                !(outputs[i].StandardStream && outputs[j].StandardStream))
                refuseOneFile(outputs[i].What, outputs[j].What);
}

// The names of the pictures of the definition that exist in the directory, by their numbers.
std::vector<std::string> existingPictures(const std::string& charts, const std::string& definition) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(charts, error))
        if (IsPictureAbove(entry.path().filename().string(), definition, 0)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    return names;
}

// Neither --out nor the trace may name a picture, nor a picture lead to the database or to
// another picture's name; the pictures that exist join the outputs.
void checkPictures(std::vector<Output>& outputs, const std::string& charts, const std::string& definition,
                   const DatabaseFiles& database) {
    struct stat directory {};
    if (stat(charts.c_str(), &directory) != 0) return;  // the pictures refuse it themselves
    const auto pictureNamed = [&](const std::optional<FilePlace>& place) {
        return place && place->Device == directory.st_dev && place->Directory == directory.st_ino &&
               IsPictureAbove(place->Name, definition, 0);
    };
    for (const Output& output : outputs)
        if (!output.Path.empty() && pictureNamed(PlaceOf(output.Path)))
            throw Exception(output.What + " é uma figura de --charts " + charts + " (" + definition +
                            "-N.svg): nada será gravado.");
    for (const std::string& name : existingPictures(charts, definition)) {
        const std::string path = (std::filesystem::path(charts) / name).string(), what = "--charts " + path;
        const std::optional<RealFile> file = RealFileOf(path);
        // Gone since the directory was read (another run removed it): a picture no more.
        if (file && file->Place == FilePlace{directory.st_dev, directory.st_ino, name}) continue;
        database.CheckPath(what, path);
        if (file && pictureNamed(file->Place))
            refuseOneFile(what, "--charts " + (std::filesystem::path(charts) / file->Place->Name).string());
        outputs.push_back({what, path, file});
    }
}

}  // namespace

void CheckRunOutputs(const std::string& out, bool writesStandardOutput, const std::string& charts,
                     const std::string& definition, const DatabaseFiles& database) {
    std::vector<Output> outputs;
    if (!IsStandardOutput(out)) outputs.push_back({"--out " + out, out, RealFileOf(out)});
    if (const std::string trace = Nutildb::TnConexao::TracePath(); !trace.empty())
        outputs.push_back({"VLUM_SQL_TRACE=" + trace, trace, RealFileOf(trace), Nutildb::TnConexao::TraceOnStandardError()});
    if (writesStandardOutput) outputs.push_back({kStandardOutput, "", RealFileOfDescriptor(STDOUT_FILENO), true});
    if (!charts.empty()) checkPictures(outputs, charts, definition, database);
    checkDistinct(outputs);
}
