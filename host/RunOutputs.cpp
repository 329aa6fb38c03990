#include "host/RunOutputs.h"

#include <sys/stat.h>

#include <filesystem>
#include <vector>

#include "host/OutputTarget.h"
#include "host/PictureNames.h"
#include "platform/data/Nutildb.h"
#include "platform/util/Classes.h"
#include "platform/util/FilePlace.h"

namespace {

struct NamedOutput {
    std::string What;  // the option and the path, for messages
    std::optional<FilePlace> Place;
};

void checkPictures(const std::vector<NamedOutput>& outputs, const std::string& charts, const std::string& definition,
                   const DatabaseFiles& database) {
    struct stat directory {};
    if (stat(charts.c_str(), &directory) != 0) return;  // the pictures refuse it themselves
    const auto isPicture = [&](const std::optional<FilePlace>& place) {
        return place && place->Device == directory.st_dev && place->Directory == directory.st_ino &&
               IsPictureAbove(place->Name, definition, 0);
    };
    for (const NamedOutput& output : outputs)
        if (isPicture(output.Place))
            throw Exception(output.What + " é uma figura de --charts " + charts + " (" + definition +
                            "-N.svg): nada será gravado.");
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(charts, error))
        if (IsPictureAbove(entry.path().filename().string(), definition, 0))
            database.CheckPath("--charts " + entry.path().string(), entry.path().string());
}

}  // namespace

void CheckRunOutputs(const std::string& out, const std::string& charts, const std::string& definition,
                     const DatabaseFiles& database) {
    std::vector<NamedOutput> outputs;
    if (!IsStandardOutput(out)) outputs.push_back({"--out " + out, PlaceOf(out)});
    if (const std::string trace = Nutildb::TnConexao::TracePath(); !trace.empty())
        outputs.push_back({"VLUM_SQL_TRACE=" + trace, PlaceOf(trace)});
    if (outputs.size() == 2 && SamePlace(outputs[0].Place, outputs[1].Place))
        throw Exception(outputs[0].What + " e " + outputs[1].What + " são o mesmo arquivo: nada será gravado.");
    if (!charts.empty()) checkPictures(outputs, charts, definition, database);
}
