#include "host/PluginDirectory.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "host/CloseNames.h"
#include "platform/util/Classes.h"
#include "platform/util/SysUtils.h"

namespace fs = std::filesystem;

std::string ProgramDirectory() { return fs::canonical("/proc/self/exe").parent_path().string(); }

// In the build tree the directories sit beside the program; installed, the program is in bin/
// and they are under lib/vlum/ and share/vlum/ of the same prefix.
static std::string besideOrInstalled(const std::string& beside, const std::string& installed) {
    const fs::path program = ProgramDirectory();
    if (fs::is_directory(program / beside)) return (program / beside).string();
    return (program.parent_path() / installed).string();
}

std::string DefaultPluginDirectory() { return besideOrInstalled("plugins", "lib/vlum/plugins"); }
std::string DefinitionDirectory() { return besideOrInstalled("definitions", "share/vlum/definitions"); }

std::vector<std::string> ListPlugins(const std::string& directory) {
    if (!fs::is_directory(directory)) throw Exception("Diretório de plug-ins não encontrado: " + directory);
    std::vector<std::string> plugins;
    for (const auto& entry : fs::directory_iterator(directory))
        if (entry.is_regular_file() && entry.path().extension() == ".so") plugins.push_back(entry.path().stem().string());
    std::sort(plugins.begin(), plugins.end());
    return plugins;
}

// Plug-in and definition names come from the command line: they must be plain names.
static std::string checkedName(const std::string& name) {
    if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos)
        throw Exception("Nome inválido: " + QuotedValue(name));
    return name;
}

std::string PluginPath(const std::string& directory, const std::string& plugin) {
    return (fs::path(directory) / (checkedName(plugin) + ".so")).string();
}

std::string DefinitionPath(const std::string& definition) {
    return (fs::path(DefinitionDirectory()) / (checkedName(definition) + ".json")).string();
}

std::string ExistingPluginPath(const std::string& directory, const std::string& plugin) {
    std::string path = PluginPath(directory, plugin);
    std::error_code unreadable;  // a name too long for the system is a plug-in that is not there
    if (fs::exists(path, unreadable)) return path;
    std::string message = "Não há plug-in chamado " + QuotedValue(plugin) + " no diretório de plug-ins " + directory + ".";
    std::vector<std::string> close = CloseNames(plugin, ListPlugins(directory));
    if (close.empty()) throw Exception(message + " vlum list mostra os plug-ins.");
    message += " Nomes parecidos:";
    for (const std::string& name : close) message += " " + name;
    throw Exception(message);
}
