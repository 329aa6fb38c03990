#include "host/RunOutputs.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "host/OutputTarget.h"
#include "platform/data/Nutildb.h"
#include "platform/util/Classes.h"
#include "platform/util/FilePlace.h"

namespace {

struct NamedOutput {
    std::string What;  // the option and the path, for messages
    std::optional<FilePlace> Place;
};

// DEFINITION-N.svg, N a whole number from 1 written without leading zeros, as the pictures are
// named.
bool isPictureName(const std::string& name, const std::string& definition) {
    const std::string prefix = definition + "-", suffix = ".svg";
    if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    const std::string number = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    return number.front() != '0' && std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void checkPictures(const std::vector<NamedOutput>& outputs, const std::string& charts, const std::string& definition,
                   const DatabaseFiles& database) {
    struct stat directory {};
    if (stat(charts.c_str(), &directory) != 0) return;  // the pictures refuse it themselves
    const auto isPicture = [&](const std::optional<FilePlace>& place) {
        return place && place->Device == directory.st_dev && place->Directory == directory.st_ino &&
               isPictureName(place->Name, definition);
    };
    for (const NamedOutput& output : outputs)
        if (isPicture(output.Place))
            throw Exception(output.What + " é uma figura de --charts " + charts + " (" + definition +
                            "-N.svg): nada será gravado.");
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(charts, error))
        if (isPictureName(entry.path().filename().string(), definition))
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
